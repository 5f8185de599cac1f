/*
 * Converts a QTextDocument to rich-text bytes and back. Writing walks blocks and fragments: Writer
 * gives fonts and colours a table index on first use while escaping each run into a body buffer,
 * and finish() then prepends the header and both tables, so the tables list the default font and
 * what the body refers to. Reading clears the document and lets Reader scan the bytes after the
 * first '{' once, saving a GroupState copy at each '{' and restoring it at '}', so formatting ends
 * with its group. Text bytes wait in a buffer until a control word, brace or end of data flushes
 * them.
 */
#include "common/rich_text.h"

#include "common/windows_text.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <vector>

namespace arkivo::rtf {

namespace {

// ---------------------------------------------------------------- writing

QString fontFamilyOf(const QTextCharFormat& format, const QFont& fallback) {
    // Takes the first family the format names; a format with no families, or an empty first entry,
    // uses the document's default font family instead.
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return fallback.family();
}

// Half-points, as \fsN wants them; a pixel size counts at 96 ppi.
int halfPointsOf(const QTextCharFormat& format, const QFont& fallback) {
    // Tries the format's point size, then its pixel size, then the default font's point size, then
    // its pixel size, and finally 10 points. Example: a format with only a 16-pixel size gives 16
    // × 72 / 96 = 12 points, written as \fs24; 10.3 points rounds to \fs21.
    double points = format.fontPointSize();
    if (points <= 0 && format.hasProperty(QTextFormat::FontPixelSize))
        points = format.intProperty(QTextFormat::FontPixelSize) * 72.0 / 96.0;
    if (points <= 0)
        points = fallback.pointSizeF() > 0 ? fallback.pointSizeF() : fallback.pixelSize() * 72.0 / 96.0;
    if (points <= 0)
        points = 10;
    return int(std::lround(points * 2));
}

// Collects the body first with the tables beside it, since an index is known only once a run has
// asked for it. The constructor enters the default font so it always holds index 0, the font the
// header's \deff0 names.
class Writer {
public:
    explicit Writer(const QFont& defaultFont) : m_defaultFont(defaultFont) { fontIndex(defaultFont.family()); }

    // Returns the family's existing index, else appends it; a family met again reuses its entry,
    // so each name is listed once.
    int fontIndex(const QString& family) {
        int i = int(m_fonts.indexOf(family));
        if (i < 0) {
            m_fonts << family;
            i = int(m_fonts.size()) - 1;
        }
        return i;
    }
    // 0 is the automatic colour; table entries start at 1.
    int colorIndex(const QColor& color) {
        // Alpha is masked off, so colours differing only in transparency share one entry. The
        // first colour stored sits at list position 0 and is returned as 1, because finish()
        // writes an empty first entry for the automatic colour.
        const QRgb rgb = color.rgb() & 0xFFFFFF;
        int i = int(m_colors.indexOf(rgb));
        if (i < 0) {
            m_colors << rgb;
            i = int(m_colors.size()) - 1;
        }
        return i + 1;
    }

    // Escapes one string into the body: backslash and braces get a backslash, while tab, newline
    // and no-break space become control words.
    void text(const QString& s) {
        for (int i = 0; i < s.size(); ++i) {
            const char16_t ch = s.at(i).unicode();
            switch (ch) {
            case u'\\':
                m_body += "\\\\";
                break;
            case u'{':
                m_body += "\\{";
                break;
            case u'}':
                m_body += "\\}";
                break;
            case u'\t':
                m_body += "\\tab ";
                break;
            // A line separator and a newline both become \line, a break inside the paragraph;
            // paragraph breaks come only from paragraphStart and paragraphEnd.
            case 0x2028:
            case u'\n':
                m_body += "\\line ";
                break;
            case 0x00A0:
                m_body += "\\~";
                break;
            case 0xFFFC:
                break; // an embedded object has no text
            default:
                // Printable ASCII goes in unchanged; other control characters fall into the empty
                // branch below and are dropped.
                if (ch >= 0x20 && ch < 0x80) {
                    m_body += char(ch);
                } else if (ch < 0x20) {
                    // other control characters have no place in the text
                } else {
                    // \uN with a cp1252 byte (or '?') for readers without Unicode
                    m_body += "\\u" + QByteArray::number(qint16(ch));
                    const int b = fi::windowsByte(ch);
                    if (b >= 0)
                        m_body += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
                    else
                        m_body += '?';
                }
            }
        }
    }

    // Writes one fragment as its own group, so its settings end at '}' and the next run starts
    // from the header defaults; every run therefore restates font and size even when they repeat.
    // Weights from DemiBold up count as bold, and a colour is written only when its brush is set,
    // leaving unset colours automatic.
    void run(const QTextCharFormat& f, const QString& s) {
        m_body += "{\\f" + QByteArray::number(fontIndex(fontFamilyOf(f, m_defaultFont)));
        m_body += "\\fs" + QByteArray::number(halfPointsOf(f, m_defaultFont));
        if (f.fontWeight() >= QFont::DemiBold)
            m_body += "\\b";
        if (f.fontItalic())
            m_body += "\\i";
        if (f.fontUnderline() || f.underlineStyle() != QTextCharFormat::NoUnderline)
            m_body += "\\ul";
        if (f.fontStrikeOut())
            m_body += "\\strike";
        if (f.foreground().style() != Qt::NoBrush)
            m_body += "\\cf" + QByteArray::number(colorIndex(f.foreground().color()));
        if (f.background().style() != Qt::NoBrush)
            m_body += "\\highlight" + QByteArray::number(colorIndex(f.background().color()));
        // The space ends the last control word; without it, text such as "old" after \b would be
        // read as the word \bold.
        m_body += ' ';
        text(s);
        m_body += '}';
    }

    // \pard clears the settings left by the previous paragraph, so each paragraph's alignment
    // stands alone. Centre is tested before right and justify, and anything else, including no
    // alignment flags at all, is written as left.
    void paragraphStart(Qt::Alignment a) {
        m_body += "\\pard";
        if (a & Qt::AlignHCenter)
            m_body += "\\qc";
        else if (a & Qt::AlignRight)
            m_body += "\\qr";
        else if (a & Qt::AlignJustify)
            m_body += "\\qj";
        else
            m_body += "\\ql";
        m_body += ' ';
    }
    // The CRLF only breaks lines in the file; bare line ends are skipped on reading, as
    // Reader::run does.
    void paragraphEnd() { m_body += "\\par\r\n"; }

    QByteArray finish() const {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i) {
            QByteArray name;
            Writer w(m_defaultFont);
            w.text(m_fonts.at(i));
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + w.m_body + ";}";
        }
        out += "}\r\n{\\colortbl ;";
        for (QRgb c : m_colors)
            out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue" +
                   QByteArray::number(qBlue(c)) + ';';
        out += "}\r\n";
        out += m_body;
        out += "}\r\n";
        return out;
    }

private:
    // Fallback for runs whose format names no family or size, and the font listed as entry 0.
    QFont m_defaultFont;
    // Font table in index order; a family's position is its \fN number.
    QStringList m_fonts;
    // Colour table without the automatic entry, so position + 1 is the \cfN number.
    QList<QRgb> m_colors;
    // Escaped paragraphs and runs, placed after the tables by finish().
    QByteArray m_body;
};

// ---------------------------------------------------------------- reading

enum class Destination { Text, FontTable, ColorTable, Skip };

struct GroupState {
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int font = -1;
    int halfPoints = 24;
    int color = 0;
    int highlight = 0;
    int unicodeSkip = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// One font-table entry; decode() maps its charset to a code page and insert() uses its name as the
// family.
struct FontEntry {
    QString name;
    int charset = 0;
};

// Scans the data once from start to end, writing through a cursor at the document's start. It
// holds a reference to the data, which read() keeps alive until run() returns.
class Reader {
public:
    Reader(const QByteArray& data, QTextDocument* document) : m_data(data), m_cursor(document) {}

    void run() {
        std::vector<GroupState> stack;
        GroupState state;
        while (m_pos < m_data.size()) {
            const char c = m_data.at(m_pos++);
            if (c == '{') {
                flushBytes(state);
                stack.push_back(state);
                continue;
            }
            if (c == '}') {
                flushBytes(state);
                // Fallback units never reach past the end of their group.
                m_pendingSkip = 0;
                if (stack.empty())
                    break; // the document's own group has ended
                state = stack.back();
                stack.pop_back();
                continue;
            }
            if (c == '\\') {
                controlWord(state);
                continue;
            }
            if (c == '\r' || c == '\n')
                continue;
            if (m_pendingSkip > 0) {
                --m_pendingSkip;
                continue;
            }
            m_bytes += c;
        }
        flushBytes(state);
    }

private:
    // Reads a control word of up to 32 letters, then an optional '-' or digits as its parameter,
    // and eats one space as delimiter. Example: "\fs24 Hi" gives word "fs", parameter 24, and
    // leaves "Hi" as text. A parameter that is only '-' or too large for int fails toInt, so the
    // word counts as having none. A non-letter after the backslash is a control symbol.
    void controlWord(GroupState& state) {
        if (m_pos >= m_data.size())
            return;
        const char c = m_data.at(m_pos);
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
            controlSymbol(c, state);
            return;
        }
        QByteArray word;
        while (m_pos < m_data.size() && std::isalpha(static_cast<unsigned char>(m_data.at(m_pos))) && word.size() < 32)
            word += m_data.at(m_pos++);
        bool hasParam = false;
        int param = 0;
        QByteArray digits;
        if (m_pos < m_data.size() &&
            (m_data.at(m_pos) == '-' || std::isdigit(static_cast<unsigned char>(m_data.at(m_pos))))) {
            digits += m_data.at(m_pos++);
            while (m_pos < m_data.size() && std::isdigit(static_cast<unsigned char>(m_data.at(m_pos))))
                digits += m_data.at(m_pos++);
            bool ok = false;
            param = digits.toInt(&ok);
            hasParam = ok;
        }
        if (m_pos < m_data.size() && m_data.at(m_pos) == ' ')
            ++m_pos;
        handleWord(word, hasParam, param, state);
    }

    // Escaped braces and backslash go through addByte and join the byte buffer as text. For \'hh
    // two hex digits make one byte; if they are not hex both are still consumed and nothing is
    // added, and with fewer than two bytes left reading jumps to the end. \* sets Skip on the
    // current group's copy, so everything up to its '}' is dropped. A backslash before a line end
    // is a paragraph mark.
    void controlSymbol(char c, GroupState& state) {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            addByte(c, state);
            break;
        case '\'': {
            if (m_pos + 2 <= m_data.size()) {
                bool ok = false;
                const int b = m_data.mid(m_pos, 2).toInt(&ok, 16);
                m_pos += 2;
                if (ok)
                    addByte(char(b), state);
            } else {
                m_pos = m_data.size();
            }
            break;
        }
        case '~':
            addChar(QChar(0x00A0), state);
            break;
        case '_':
            addChar(QChar(0x2011), state);
            break;
        case '-':
            break; // optional hyphen
        case '*':
            // {\* ...}: an optional destination this reader does not know
            state.destination = Destination::Skip;
            break;
        case '\n':
        case '\r':
            paragraph(state);
            break;
        case '\t':
            addChar(QChar(u'\t'), state);
            break;
        default:
            break;
        }
    }

    // The order of checks matters: destination words first, then the words a font or colour table
    // understands, then nothing at all inside a skipped group, then text symbols, paragraph marks
    // and formatting.
    void handleWord(const QByteArray& w, bool hasParam, int param, GroupState& state) {
        static const std::map<QByteArray, char16_t> symbols = {
            {"tab", u'\t'},      {"emdash", 0x2014},    {"endash", 0x2013},    {"bullet", 0x2022}, {"lquote", 0x2018},
            {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"line", 0x2028},   {"emspace", 0x2003},
            {"enspace", 0x2002}, {"qmspace", 0x2005},   {"cell", u'\t'}};
        static const QList<QByteArray> skipped = {"stylesheet",
                                                  "info",
                                                  "pict",
                                                  "header",
                                                  "footer",
                                                  "headerl",
                                                  "headerr",
                                                  "headerf",
                                                  "footerl",
                                                  "footerr",
                                                  "footerf",
                                                  "object",
                                                  "field",
                                                  "fldinst",
                                                  "themedata",
                                                  "colorschememapping",
                                                  "latentstyles",
                                                  "datastore",
                                                  "xmlnstbl",
                                                  "listtable",
                                                  "listoverridetable",
                                                  "rsidtbl",
                                                  "generator",
                                                  "footnote",
                                                  "filetbl",
                                                  "revtbl",
                                                  "pgdsctbl",
                                                  "nonshppict",
                                                  "shp",
                                                  "mmathPr"};
        // on is true for \b and \b1 and false for \b0. Buffered bytes are flushed before anything
        // changes, so they keep the formatting in force when they were read.
        const bool on = !hasParam || param != 0;
        flushBytes(state);

        if (w == "fonttbl") {
            flushBytes(state);
            // Destinations change only this group's copy, so they end at the group's '}'.
            state.destination = Destination::FontTable;
            return;
        }
        if (w == "colortbl") {
            flushBytes(state);
            state.destination = Destination::ColorTable;
            return;
        }
        if (skipped.contains(w)) {
            flushBytes(state);
            state.destination = Destination::Skip;
            return;
        }
        // \binN is followed by N raw bytes, passed over unread, stopping at the end of the data.
        if (w == "bin" && hasParam && param > 0) {
            m_pos = std::min<qsizetype>(m_data.size(), m_pos + param);
            return;
        }
        // A field group is skipped as a whole, and its result group inherits Skip until this word
        // turns it back to text, so {\field{\*\fldinst X}{\fldrslt Shown}} inserts only "Shown".
        if (w == "fldrslt") {
            // the shown result of a field is ordinary text
            state.destination = Destination::Text;
            return;
        }

        if (state.destination == Destination::FontTable) {
            // \fN selects the entry that the following name and \fcharset fill, creating it if
            // absent.
            if (w == "f" && hasParam) {
                flushBytes(state);
                m_tableFont = param;
                m_fonts[param];
            } else if (w == "fcharset" && hasParam) {
                m_fonts[m_tableFont].charset = param;
            }
            return;
        }
        if (state.destination == Destination::ColorTable) {
            // Components wait in m_red, m_green and m_blue until flushBytes meets the ';' closing
            // the entry; a component word without a number stores 0.
            if (w == "red")
                m_red = param;
            else if (w == "green")
                m_green = param;
            else if (w == "blue")
                m_blue = param;
            return;
        }
        // Inside a skipped group no word past this point has any effect.
        if (state.destination == Destination::Skip)
            return;

        // \line becomes U+2028, a break inside the paragraph, and \cell becomes a tab, so table
        // cells land side by side on one line.
        auto sym = symbols.find(w);
        if (sym != symbols.end()) {
            addChar(QChar(sym->second), state);
            return;
        }
        // Section, page and row ends are all taken as paragraph ends.
        if (w == "par" || w == "sect" || w == "page" || w == "row") {
            paragraph(state);
        } else if (w == "u" && hasParam && param >= -32768 && param <= 65535) {
            flushBytes(state);
            addChar(QChar(char16_t(param < 0 ? param + 65536 : param)), state);
            m_pendingSkip = state.unicodeSkip;
        } else if (w == "uc" && hasParam) {
            state.unicodeSkip = std::max(0, param);
        } else if (w == "ansicpg" && hasParam) {
            // \ansicpg and \deff are document-wide and so live on the Reader, not in the group.
            m_codePage = param;
        } else if (w == "deff" && hasParam) {
            m_defaultFontIndex = param;
        } else {
            flushBytes(state);
            // \plain resets the character formatting while keeping destination, fallback count and
            // alignment.
            if (w == "plain") {
                const GroupState keep = state;
                state = GroupState();
                state.destination = keep.destination;
                state.unicodeSkip = keep.unicodeSkip;
                state.alignment = keep.alignment;
            } else if (w == "pard") {
                state.alignment = Qt::AlignLeft;
            } else if (w == "b") {
                state.bold = on;
            } else if (w == "i") {
                state.italic = on;
            } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw") {
                state.underline = on;
            } else if (w == "ulnone") {
                state.underline = false;
            } else if (w == "strike") {
                state.strike = on;
            } else if (w == "f" && hasParam) {
                state.font = param;
            } else if (w == "fs" && hasParam && param > 0) {
                // \fs of 0 or less is ignored; larger values cap at 3276 half-points, 1638 points.
                state.halfPoints = std::min(param, 3276);
            } else if (w == "cf" && hasParam) {
                state.color = param;
            } else if ((w == "highlight" || w == "cb") && hasParam) {
                state.highlight = param;
            } else if (w == "ql") {
                state.alignment = Qt::AlignLeft;
            } else if (w == "qc") {
                state.alignment = Qt::AlignHCenter;
            } else if (w == "qr") {
                state.alignment = Qt::AlignRight;
            } else if (w == "qj") {
                state.alignment = Qt::AlignJustify;
            }
        }
    }

    void addByte(char b, GroupState& state) {
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        m_bytes += b;
        (void)state;
    }

    // Flushes first so earlier bytes land before this character; a character outside the text
    // destination is dropped, though it still spends a fallback unit.
    void addChar(QChar ch, GroupState& state) {
        flushBytes(state);
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        if (state.destination == Destination::Text)
            insert(QString(ch), state);
    }

    // Starts from the document's \ansicpg and lets the current font's charset override it for the
    // five charsets listed. Example: \ansicpg1252 with a font declared \fcharset204 decodes as
    // windows-1251. A code page the decoder does not know, bytes it reports as wrong, code page
    // 1252 and values of 0 or less all go to fi::decodeWindowsText.
    QString decode(const QByteArray& bytes, const GroupState& state) const {
        int codePage = m_codePage;
        const int fontIndex = state.font >= 0 ? state.font : m_defaultFontIndex;
        auto font = m_fonts.find(fontIndex);
        if (font != m_fonts.end()) {
            // a few charsets name their code page (\fcharset204 Cyrillic, 238 Central European)
            switch (font->second.charset) {
            case 238:
                codePage = 1250;
                break;
            case 204:
                codePage = 1251;
                break;
            case 161:
                codePage = 1253;
                break;
            case 162:
                codePage = 1254;
                break;
            case 186:
                codePage = 1257;
                break;
            default:
                break;
            }
        }
        if (codePage != 1252 && codePage > 0) {
            QStringDecoder decoder(QByteArray("windows-" + QByteArray::number(codePage)).constData());
            if (decoder.isValid()) {
                const QString s = decoder.decode(bytes);
                if (!decoder.hasError())
                    return s;
            }
        }
        return fi::decodeWindowsText(bytes);
    }

    // The buffer is emptied before decoding, so inserts that follow start from an empty buffer. In
    // the font table a name may arrive in pieces across flushes and waits in m_fontName until a
    // ';', then is trimmed; text after that ';' in the same piece is dropped. In the colour table
    // each ';' closes one entry: with no component given it is the automatic colour, else missing
    // components count as 0 and each is clamped to 0–255, so "\red300\green10;" gives (255, 10,
    // 0).
    void flushBytes(GroupState& state) {
        if (m_bytes.isEmpty())
            return;
        const QByteArray bytes = m_bytes;
        m_bytes.clear();
        const QString text = decode(bytes, state);
        switch (state.destination) {
        case Destination::Text:
            insert(text, state);
            break;
        case Destination::FontTable: {
            QString name = m_fontName + text;
            const int semicolon = int(name.indexOf(u';'));
            if (semicolon >= 0) {
                m_fonts[m_tableFont].name = name.left(semicolon).trimmed();
                m_fontName.clear();
            } else {
                m_fontName = name;
            }
            break;
        }
        case Destination::ColorTable:
            for (QChar ch : text) {
                if (ch != u';')
                    continue;
                if (m_red < 0 && m_green < 0 && m_blue < 0)
                    m_colors << QColor(); // the automatic colour
                else
                    m_colors << QColor(std::clamp(m_red, 0, 255), std::clamp(m_green, 0, 255),
                                       std::clamp(m_blue, 0, 255));
                m_red = m_green = m_blue = -1;
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    // Index 0 and any index past the table give an invalid colour, which insert() takes as no
    // colour set.
    QColor tableColor(int index) const {
        if (index <= 0 || index >= m_colors.size())
            return QColor();
        return m_colors.at(index);
    }

    // Opens a pending paragraph first, then, for the very first block, which no insertBlock made,
    // applies the current alignment once. Each call builds the whole character format from the
    // state: \fs24 becomes 12 points, and a font index missing from the table or without a name
    // leaves the family unset.
    void insert(const QString& text, const GroupState& state) {
        if (text.isEmpty())
            return;
        startPendingParagraph(state);
        if (!m_alignmentSet) {
            QTextBlockFormat block = m_cursor.blockFormat();
            block.setAlignment(state.alignment);
            m_cursor.setBlockFormat(block);
            m_alignmentSet = true;
        }
        QTextCharFormat f;
        const int fontIndex = state.font >= 0 ? state.font : m_defaultFontIndex;
        auto font = m_fonts.find(fontIndex);
        if (font != m_fonts.end() && !font->second.name.isEmpty())
            f.setFontFamilies({font->second.name});
        f.setFontPointSize(state.halfPoints / 2.0);
        f.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(state.italic);
        f.setFontUnderline(state.underline);
        f.setFontStrikeOut(state.strike);
        const QColor color = tableColor(state.color);
        if (color.isValid())
            f.setForeground(color);
        const QColor back = tableColor(state.highlight);
        if (back.isValid())
            f.setBackground(back);
        m_cursor.insertText(text, f);
    }

    // A paragraph mark ends its paragraph; the next one is opened only when
    // something follows, so a file's closing \par adds no empty line.
    void paragraph(GroupState& state) {
        // Marks inside the font or colour table or a skipped group are ignored. Example: "\qc\par
        // Hi\par" centres the empty first block at the first mark, opens a centred block when "Hi"
        // arrives, and leaves the last mark pending, giving two blocks.
        if (state.destination != Destination::Text)
            return;
        flushBytes(state);
        startPendingParagraph(state);
        if (!m_alignmentSet) {
            QTextBlockFormat block = m_cursor.blockFormat();
            block.setAlignment(state.alignment);
            m_cursor.setBlockFormat(block);
        }
        m_pendingParagraph = true;
    }

    // A new block takes the alignment in force when its first text or its own closing mark
    // arrives, not when the previous mark was read.
    void startPendingParagraph(const GroupState& state) {
        if (!m_pendingParagraph)
            return;
        QTextBlockFormat block;
        block.setAlignment(state.alignment);
        m_cursor.insertBlock(block);
        m_pendingParagraph = false;
        m_alignmentSet = true;
    }

    const QByteArray& m_data;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    QByteArray m_bytes;
    int m_pendingSkip = 0;
    // Set by a paragraph mark; the block it asks for is made only when more content follows.
    bool m_pendingParagraph = false;
    // True once the first block's alignment is applied; blocks made by insertBlock carry theirs
    // from the start.
    bool m_alignmentSet = false;
    // From \ansicpg; 1252 until the file says otherwise.
    int m_codePage = 1252;
    int m_defaultFontIndex = 0;
    // Keyed by \fN number, which need not run without gaps.
    std::map<int, FontEntry> m_fonts;
    // Font-table entry the next name and \fcharset belong to.
    int m_tableFont = 0;
    // Start of a font name not yet closed by ';'.
    QString m_fontName;
    // Colour table in file order; entry 0 is usually the automatic colour.
    QList<QColor> m_colors;
    // -1 means the component was not given for the entry being built.
    int m_red = -1, m_green = -1, m_blue = -1;
};

} // namespace

// Every block, the last included, becomes \pard…\par and each fragment a group. Example: one bold
// block "Hi" with a 10-point default font writes "\pard\ql {\f0\fs20\b Hi}\par". Reading that back
// leaves the final \par pending, so no empty block is added.
QByteArray write(const QTextDocument& document) {
    Writer writer(document.defaultFont());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        writer.paragraphStart(block.blockFormat().alignment());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                writer.run(fragment.charFormat(), fragment.text());
        }
        writer.paragraphEnd();
    }
    return writer.finish();
}

// Builds a throwaway document whose default font carries the given name and size, so every run
// falls back to them and the family becomes table entry 0.
QByteArray fromPlainText(const QString& text, const QString& fontName, int pointSize) {
    QFont font(fontName);
    font.setPointSize(pointSize);
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(text);
    return write(document);
}

// Skips a UTF-8 byte-order mark and leading spaces, tabs and line ends, then needs the five bytes
// "{\rtf"; empty or shorter data gives false.
bool looksLikeRtf(const QByteArray& data) {
    qsizetype i = 0;
    if (data.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < data.size() && (data.at(i) == ' ' || data.at(i) == '\r' || data.at(i) == '\n' || data.at(i) == '\t'))
        ++i;
    return data.mid(i, 5) == "{\\rtf";
}

// A null document or data failing looksLikeRtf leaves the document untouched and returns false.
// Otherwise the document is cleared and true comes back even when the data ends early, since
// reading stops where the data does.
bool read(const QByteArray& data, QTextDocument* document) {
    if (!document || !looksLikeRtf(data))
        return false;
    document->clear();
    // looksLikeRtf guarantees a '{', so start points just past the outer group's brace.
    const qsizetype start = data.indexOf('{') + 1;
    // The reader starts inside the document's own group.
    const QByteArray body = data.mid(start);
    // body is a local copy that Reader refers to, alive until run() returns here.
    Reader reader(body, document);
    reader.run();
    return true;
}

} // namespace arkivo::rtf
