/*
 * Turns a QTextDocument into RTF bytes. write walks the blocks and their fragments. Writer adds
 * each paragraph and run to a body, and builds the font and colour tables as each font or colour
 * is first used. finish puts the header and those tables in front of the body. The tables fill
 * only while the body is written, so finish must come after every run. fromPlainText wraps write
 * for a plain string in one font.
 */
#include "common/rich_text.h"

#include "common/windows_text.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

// The writer half of the rich-text module: plain text, paragraphs and runs of
// bold, italic, underline, font, size and colour.

namespace arkivo::rtf {

namespace {

// The first listed family wins. An empty list or an empty first name falls back to the default
// font's family.
QString fontFamilyOf(const QTextCharFormat& format, const QFont& fallback) {
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return fallback.family();
}

// Half-points, as \fsN wants them; a pixel size counts at 96 ppi.
int halfPointsOf(const QTextCharFormat& format, const QFont& fallback) {
    double points = format.fontPointSize();
    // Fallbacks in order: the run's point size, its pixel size, the default font's size, then 10
    // points. A 16-pixel run gives 16 × 72 / 96 = 12 points, so \fs24.
    if (points <= 0 && format.hasProperty(QTextFormat::FontPixelSize))
        points = format.intProperty(QTextFormat::FontPixelSize) * 72.0 / 96.0;
    if (points <= 0)
        points = fallback.pointSizeF() > 0 ? fallback.pointSizeF() : fallback.pixelSize() * 72.0 / 96.0;
    if (points <= 0)
        points = 10;
    return int(std::lround(points * 2));
}

class Writer {
public:
    // Registering the default family first makes it font 0, the one \deff0 in the header names.
    explicit Writer(const QFont& defaultFont) : m_defaultFont(defaultFont) { fontIndex(defaultFont.family()); }

    // Looked up by exact family name, and each new name is appended. Indices follow the order of
    // first use, and finish writes the table in that same order.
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
        // Alpha is masked off, so colours that differ only in transparency share one table entry.
        const QRgb rgb = color.rgb() & 0xFFFFFF;
        int i = int(m_colors.indexOf(rgb));
        if (i < 0) {
            m_colors << rgb;
            i = int(m_colors.size()) - 1;
        }
        return i + 1;
    }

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
            // U+2028 is the line separator a QTextDocument keeps for a break inside a paragraph.
            // It becomes \line, as a newline does.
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

    void run(const QTextCharFormat& f, const QString& s) {
        // Each run is its own group and repeats its font and size, so nothing set here carries
        // past the closing brace into the next run.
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
        // The space ends the last control word and the reader consumes it, so text that begins
        // with a space keeps that space.
        m_body += ' ';
        text(s);
        m_body += '}';
    }

    void paragraphStart(Qt::Alignment a) {
        m_body += "\\pard";
        // Centre is tested first, so Qt::AlignCenter, which includes AlignHCenter, gives \qc. An
        // alignment with no horizontal flag is written as left.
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
    void paragraphEnd() { m_body += "\\par\r\n"; }

    QByteArray finish() const {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i) {
            QByteArray name;
            // A font name goes through the same escaping as body text, so braces or backslashes in
            // a family name cannot close the table's group early.
            Writer w(m_defaultFont);
            w.text(m_fonts.at(i));
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + w.m_body + ";}";
        }
        // The empty entry before the first colour is the automatic colour 0.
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
    QFont m_defaultFont;
    QStringList m_fonts;
    QList<QRgb> m_colors;
    QByteArray m_body;
};

} // namespace

QByteArray write(const QTextDocument& document) {
    Writer writer(document.defaultFont());
    // Every block becomes one \pard…\par paragraph, and an empty block becomes an empty paragraph.
    // Each fragment in a block is a stretch of one character format.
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

QByteArray fromPlainText(const QString& text, const QString& fontName, int pointSize) {
    QFont font(fontName);
    font.setPointSize(pointSize);
    QTextDocument document;
    document.setDefaultFont(font);
    // setPlainText splits the text into blocks at newlines, so each line becomes its own paragraph
    // in the default font.
    document.setPlainText(text);
    return write(document);
}

} // namespace arkivo::rtf
