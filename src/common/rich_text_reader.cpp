/*
 * Turns rich-text bytes into a QTextDocument. read() checks the opening with looksLikeRtf, clears
 * the document and hands Reader the bytes after the first '{', so the outer group's closing brace
 * is the first '}' met with an empty stack. Reader walks the bytes once; '{' saves a copy of the
 * current GroupState and '}' restores it, so formatting and destinations end with their group.
 * Text bytes gather in a buffer and are decoded by code page and sent to the document, font table
 * or colour table whenever a control word, brace or the end of data flushes them.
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

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <vector>

// The reader half of the rich-text module: groups, destinations, control words
// and escapes, read as far as the data goes.

namespace arkivo::rtf {

namespace {

// Where decoded text goes: the document, the font table, the colour table, or nowhere.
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

// A font-table entry: name gives insert() a family, charset lets decode() pick a code page.
struct FontEntry {
    QString name;
    int charset = 0;
};

// Holds a reference to the bytes and a cursor at the start of the cleared document, and reads
// everything in one run() call.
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
                // Fallback units do not carry over a group's end.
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
    // Letters, at most 32, form the word, an optional '-' and digits the parameter, and one
    // following space is a delimiter. Example: "\cf2 red" gives word "cf", parameter 2, text
    // "red". A bare '-' or a number outside int fails toInt and leaves the word without a
    // parameter.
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

    // Escaped braces and backslash are text bytes. \'hh adds one byte from two hex digits; invalid
    // digits add nothing but are still consumed, and too few bytes left end the read. \* marks
    // only the current group as skipped. Backslash plus a line end counts as a paragraph mark.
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

    // Checks run in a fixed order: destination words, then font- and colour-table words, then
    // nothing in skipped groups, then symbols, paragraph marks and formatting.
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
        // No parameter or a nonzero one turns a toggle on: \i and \i1 on, \i0 off. Everything
        // buffered is flushed first, so it keeps the formatting from before this word.
        const bool on = !hasParam || param != 0;
        flushBytes(state);

        if (w == "fonttbl") {
            flushBytes(state);
            // Only this group's copy changes, so the destination ends at the group's '}'.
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
        // Skips the N raw bytes of \binN without reading them, stopping at the data's end.
        if (w == "bin" && hasParam && param > 0) {
            m_pos = std::min<qsizetype>(m_data.size(), m_pos + param);
            return;
        }
        // Example: {\field{\*\fldinst X}{\fldrslt Shown}} skips the field group, then the result
        // group, which inherited Skip, turns back to text, inserting only "Shown".
        if (w == "fldrslt") {
            // the shown result of a field is ordinary text
            state.destination = Destination::Text;
            return;
        }

        if (state.destination == Destination::FontTable) {
            // \fN makes N the current entry, creating it; a later \fcharset and name belong to it.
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
            // Components stay pending until a ';' closes the entry in flushBytes; a component word
            // without a number stores 0.
            if (w == "red")
                m_red = param;
            else if (w == "green")
                m_green = param;
            else if (w == "blue")
                m_blue = param;
            return;
        }
        if (state.destination == Destination::Skip)
            return;

        // \line maps to U+2028, a break inside the paragraph, and \cell to a tab.
        auto sym = symbols.find(w);
        if (sym != symbols.end()) {
            addChar(QChar(sym->second), state);
            return;
        }
        // Section, page and row ends each become a paragraph end.
        if (w == "par" || w == "sect" || w == "page" || w == "row") {
            paragraph(state);
        } else if (w == "u" && hasParam && param >= -32768 && param <= 65535) {
            flushBytes(state);
            addChar(QChar(char16_t(param < 0 ? param + 65536 : param)), state);
            m_pendingSkip = state.unicodeSkip;
        } else if (w == "uc" && hasParam) {
            state.unicodeSkip = std::max(0, param);
        } else if (w == "ansicpg" && hasParam) {
            m_codePage = param;
        } else if (w == "deff" && hasParam) {
            m_defaultFontIndex = param;
        } else {
            flushBytes(state);
            // \plain keeps destination, fallback count and alignment and resets the rest.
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

    // Flushes pending bytes so their order is kept; outside the text destination the character is
    // lost, though it still uses up a fallback unit.
    void addChar(QChar ch, GroupState& state) {
        flushBytes(state);
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        if (state.destination == Destination::Text)
            insert(QString(ch), state);
    }

    // The document's code page applies unless the current font's charset is one of the five
    // listed. Example: a \fcharset238 font under \ansicpg1252 decodes as windows-1250. Code page
    // 1252, values of 0 or less, an unknown code page or a decoding error all end in
    // fi::decodeWindowsText.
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

    // Font names may arrive over several flushes; they gather in m_fontName until a ';' closes
    // one, which is trimmed, and text after that ';' in the same flush is lost. Each ';' in the
    // colour table adds one entry: invalid, meaning automatic, when no component was given,
    // otherwise clamped components with missing ones as 0, so "\green128;" gives (0, 128, 0).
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

    // Invalid for index 0 or past the end; insert() then leaves that colour unset.
    QColor tableColor(int index) const {
        if (index <= 0 || index >= m_colors.size())
            return QColor();
        return m_colors.at(index);
    }

    // After a pending paragraph is opened, the first block, which exists from the start, gets the
    // current alignment once. The character format is rebuilt for every piece of text; a font
    // index absent from the table or without a name leaves the family unset.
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
        // Marks in the font or colour table or in skipped groups do nothing. Example: "\qr\par X"
        // right-aligns the still empty first block and makes a new right-aligned block when "X"
        // comes.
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

    // The new block's alignment is the one in force when content or the block's own mark arrives.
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
    // A paragraph mark was seen; its block is made only if content follows.
    bool m_pendingParagraph = false;
    // Whether the first block has had its alignment applied.
    bool m_alignmentSet = false;
    int m_codePage = 1252;
    int m_defaultFontIndex = 0;
    // Keyed by \fN number, not by position.
    std::map<int, FontEntry> m_fonts;
    int m_tableFont = 0;
    QString m_fontName;
    // File order; index 0 is usually the automatic colour written as a lone ';'.
    QList<QColor> m_colors;
    // -1 marks a component not given for the entry under construction.
    int m_red = -1, m_green = -1, m_blue = -1;
};

} // namespace

// Allows a UTF-8 byte-order mark and leading whitespace before the required "{\rtf".
bool looksLikeRtf(const QByteArray& data) {
    qsizetype i = 0;
    if (data.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < data.size() && (data.at(i) == ' ' || data.at(i) == '\r' || data.at(i) == '\n' || data.at(i) == '\t'))
        ++i;
    return data.mid(i, 5) == "{\\rtf";
}

// Returns false without touching the document when it is null or the data fails looksLikeRtf;
// otherwise clears it and returns true, keeping whatever was read before the data ran out.
bool read(const QByteArray& data, QTextDocument* document) {
    if (!document || !looksLikeRtf(data))
        return false;
    document->clear();
    const qsizetype start = data.indexOf('{') + 1;
    // The reader starts inside the document's own group.
    const QByteArray body = data.mid(start);
    // Reader refers to body, which lives until this function returns.
    Reader reader(body, document);
    reader.run();
    return true;
}

} // namespace arkivo::rtf
