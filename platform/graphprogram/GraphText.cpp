/*
 * Turns a coded text into runs of equal scale and rise, then measures or draws them one after
 * another. Measuring and drawing share the parser and the font scaling, so the width used for
 * centring is the width the runs take up.
 */
#include "GraphText.h"

#include <QFontMetricsF>
#include <QPainter>

namespace corvane {

std::vector<GraphTextRun> parseGraphText(const QString& text)
{
    std::vector<GraphTextRun> runs;
    GraphTextRun cur;
    double scale = 1.0, rise = 0.0;
    // Closes the current run if it has text. It must run before scale or rise changes, since the
    // text gathered so far belongs to the old values.
    auto flush = [&] {
        if (!cur.text.isEmpty())
            runs.push_back(cur);
        cur = GraphTextRun{{}, scale, rise};
    };
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        // A backslash without a known code and a readable number after it falls through and stays
        // in the text as typed.
        if (c == '\\' && i + 2 < text.size()) {
            QString code = text.mid(i + 1, 2).toLower();
            if (code == "up" || code == "dn" || code == "fs") {
                int j = i + 3;
                while (j < text.size() && (text[j].isDigit() || text[j] == '.'))
                    ++j;
                bool ok = false;
                double n = text.mid(i + 3, j - i - 3).toDouble(&ok);
                if (ok) {
                    flush();
                    if (code == "up")
                        rise += n / 100.0 * scale;
                    else if (code == "dn")
                        rise -= n / 100.0 * scale;
                    else
                        scale *= n / 100.0;
                    cur = GraphTextRun{{}, scale, rise};
                    // Swallows one blank; a second one is text. The index stops one short because
                    // the loop still advances it.
                    if (j < text.size() && text[j] == ' ')
                        ++j;
                    i = j - 1;
                    continue;
                }
            }
        }
        cur.text += c;
    }
    flush();
    return runs;
}

QString plainGraphText(const QString& text)
{
    QString out;
    for (const auto& r : parseGraphText(text))
        out += r.text;
    return out;
}

namespace {

QFont scaled(const QFont& font, double scale)
{
    // A font set in points reports a pixel size of -1, so it is scaled by its point size. Both
    // branches keep the size at 1 or more.
    QFont f = font;
    if (font.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(font.pixelSize() * scale + 0.5)));
    else
        f.setPointSizeF(std::max(1.0, font.pointSizeF() * scale));
    return f;
}

double baseSize(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontMetricsF(font).height();
}

} // namespace

QSizeF graphTextSize(const QString& text, const QFont& font)
{
    double w = 0;
    for (const auto& r : parseGraphText(text))
        w += QFontMetricsF(scaled(font, r.scale)).horizontalAdvance(r.text);
    return {w, QFontMetricsF(font).height()};
}

void drawGraphText(QPainter& p, const QString& text, const QFont& font, QPointF centre, double angle)
{
    QSizeF size = graphTextSize(text, font);
    p.save();
    p.translate(centre);
    // The painter turns clockwise for positive angles, hence the minus sign. Moving the origin to
    // the centre first makes the text turn about its own middle.
    p.rotate(-angle);
    double x = -size.width() / 2;
    double baseline = QFontMetricsF(font).ascent() - size.height() / 2;
    double em = baseSize(font);
    for (const auto& r : parseGraphText(text)) {
        QFont f = scaled(font, r.scale);
        p.setFont(f);
        p.drawText(QPointF(x, baseline - r.rise * em), r.text);
        x += QFontMetricsF(f).horizontalAdvance(r.text);
    }
    p.restore();
}

} // namespace corvane
