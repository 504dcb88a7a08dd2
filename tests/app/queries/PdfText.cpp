/*
 * Reads a PDF by scanning its bytes for patterns instead of following its cross-reference table.
 * readPdfPages loads the objects into a hash by number, builds a code-to-text map for each
 * composite font, then takes the pages in the order of the /Kids list. For each page it walks the
 * content stream, switching maps at font selections and decoding the hex strings drawn. A
 * reference that leads nowhere yields an empty object, so a missing part shows up as absent text
 * or a zero size, not as an error.
 */
#include "PdfText.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace querytest {

namespace {

// For an object without a stream, dict holds the whole body; otherwise it holds what precedes the
// stream keyword.
struct PdfObject {
    QByteArray dict, stream;
};

QByteArray inflate(const QByteArray& data)
{
    // qUncompress wants a size hint first; a short one only makes it retry.
    QByteArray framed(4, '\0');
    // The hint is a four-byte big-endian length: 00 10 00 00 announces 1,048,576 bytes.
    framed[0] = 0x00;
    framed[1] = 0x10;
    framed += data;
    return qUncompress(framed);
}

QHash<int, PdfObject> readObjects(const QByteArray& pdf)
{
    QHash<int, PdfObject> out;
    qsizetype at = 0;
    for (;;) {
        const qsizetype objAt = pdf.indexOf(" 0 obj", at);
        if (objAt < 0)
            break;
        // In "12 0 obj" the match begins at the space after 12, so the number is read by stepping
        // back over its digits. The cast is needed because isdigit is undefined for negative char
        // values, which binary data can produce.
        qsizetype numAt = objAt;
        while (numAt > 0 && std::isdigit(static_cast<unsigned char>(pdf[numAt - 1])))
            --numAt;
        const int id = pdf.mid(numAt, objAt - numAt).toInt();
        const qsizetype end = pdf.indexOf("endobj", objAt);
        if (end < 0)
            break;
        QByteArray body = pdf.mid(objAt + 6, end - objAt - 6);
        PdfObject o;
        const qsizetype s = body.indexOf("stream");
        // "endstream" itself contains "stream", so the first hit counts as a stream only when the
        // closing word comes after it.
        if (s >= 0 && body.indexOf("endstream") > s) {
            o.dict = body.left(s);
            qsizetype from = s + 6;
            // The line end after the keyword, CR LF or LF alone, is not data; left in, it would
            // displace the zlib header and the inflate would fail.
            if (body[from] == '\r')
                ++from;
            if (body[from] == '\n')
                ++from;
            QByteArray data = body.mid(from, body.lastIndexOf("endstream") - from);
            while (data.endsWith('\n') || data.endsWith('\r'))
                data.chop(1);
            o.stream = o.dict.contains("FlateDecode") ? inflate(data) : data;
        } else {
            o.dict = body;
        }
        // An object number met again replaces the earlier object.
        out.insert(id, o);
        at = end + 6;
    }
    return out;
}

// Returns -1 when the key has no indirect reference. Object numbers are read from plain digits and
// are never negative, so looking up -1 gives an empty object and callers need no check.
int reference(const QByteArray& dict, const char* key)
{
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+) 0 R").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(dict));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Glyph code to text, from a ToUnicode map (bfchar and bfrange entries).
QHash<uint, QString> characterMap(const QByteArray& cmap)
{
    QHash<uint, QString> out;
    const QString text = QString::fromLatin1(cmap);
    // Four hex digits make one UTF-16 unit, so a single glyph may stand for several characters:
    // 00660069 becomes "fi".
    auto unicode = [](const QString& hex) {
        QString s;
        for (int i = 0; i + 4 <= hex.size(); i += 4)
            s += QChar(hex.mid(i, 4).toUShort(nullptr, 16));
        return s;
    };
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    // After the split a section starts with "char" or "range"; the text before the first section
    // starts with neither and is skipped.
    for (const QString& block : text.split(QStringLiteral("beginbf"))) {
        const bool isRange = block.startsWith(QLatin1String("range"));
        const bool isChar = block.startsWith(QLatin1String("char"));
        if (!isRange && !isChar)
            continue;
        const QString body = block.left(block.indexOf(QStringLiteral("endbf")));
        if (isChar) {
            static const QRegularExpression pair(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
            for (auto it = pair.globalMatch(body); it.hasNext();) {
                const auto m = it.next();
                out.insert(m.captured(1).toUInt(nullptr, 16), unicode(m.captured(2)));
            }
            continue;
        }
        for (auto it = range.globalMatch(body); it.hasNext();) {
            const auto m = it.next();
            const uint lo = m.captured(1).toUInt(nullptr, 16), hi = m.captured(2).toUInt(nullptr, 16);
            const QString dst = m.captured(3);
            if (dst.startsWith(QLatin1Char('['))) {
                // The array form lists one text per code, counting up from lo; the loop stops at
                // whichever ends first, the list or the range.
                static const QRegularExpression item(QStringLiteral("<([0-9A-Fa-f]+)>"));
                uint code = lo;
                for (auto jt = item.globalMatch(dst); jt.hasNext() && code <= hi; ++code)
                    out.insert(code, unicode(jt.next().captured(1)));
            } else {
                // The short form gives the text of lo and the rest follow in step: <0003> <0005>
                // <0041> maps 3 to A, 4 to B and 5 to C.
                const uint first = dst.mid(1, dst.size() - 2).toUInt(nullptr, 16);
                for (uint code = lo; code <= hi; ++code)
                    out.insert(code, QString(QChar(first + (code - lo))));
            }
        }
    }
    return out;
}

} // namespace

std::vector<PdfPage> readPdfPages(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QHash<int, PdfObject> objects = readObjects(f.readAll());
    // Fonts by object: their character maps.
    QHash<int, QHash<uint, QString>> maps;
    for (auto it = objects.begin(); it != objects.end(); ++it)
        if (it->dict.contains("/Type0"))
            maps.insert(it.key(), characterMap(objects.value(reference(it->dict, "ToUnicode")).stream));
    // Pages in the order of the page tree.
    std::vector<PdfPage> pages;
    // The tree is taken as flat: the entries of /Kids are read as pages, without descending into
    // nested nodes. With no page tree, root stays -1 and the result is empty.
    int root = -1;
    for (auto it = objects.begin(); it != objects.end(); ++it)
        if (it->dict.contains("/Type /Pages"))
            root = it.key();
    static const QRegularExpression kid(QStringLiteral("(\\d+) 0 R"));
    const QByteArray kids = objects.value(root).dict.mid(objects.value(root).dict.indexOf("/Kids"));
    for (auto it = kid.globalMatch(QString::fromLatin1(kids.left(kids.indexOf(']')))); it.hasNext();) {
        const PdfObject page = objects.value(it.next().captured(1).toInt());
        PdfPage out;
        static const QRegularExpression box(
            QStringLiteral("/MediaBox \\[([-\\d.]+) ([-\\d.]+) ([-\\d.]+) ([-\\d.]+)\\]"));
        const auto b = box.match(QString::fromLatin1(page.dict));
        // The box gives two opposite corners, so [0 0 595 842] is 595 wide and 842 high.
        out.width = b.captured(3).toDouble() - b.captured(1).toDouble();
        out.height = b.captured(4).toDouble() - b.captured(2).toDouble();
        // Font names of the page's resources.
        QHash<QString, int> fonts;
        const QByteArray res = objects.value(reference(page.dict, "Resources")).dict;
        // Font names are local to the page's resources: "/F7 12 0 R" ties F7 to object 12, the key
        // its map is stored under.
        static const QRegularExpression font(QStringLiteral("/(F\\d+) (\\d+) 0 R"));
        for (auto ft = font.globalMatch(QString::fromLatin1(res)); ft.hasNext();) {
            const auto m = ft.next();
            fonts.insert(m.captured(1), m.captured(2).toInt());
        }
        const QString content = QString::fromLatin1(objects.value(reference(page.dict, "Contents")).stream);
        // Three tokens matter, in stream order: a font selection, a hex string drawn, and the ET
        // that ends a text object. The captures tell them apart, as ET fills neither.
        static const QRegularExpression token(QStringLiteral("/(F\\d+) [\\d.]+ Tf|<([0-9A-Fa-f]+)> Tj|\\bET\\b"));
        QHash<uint, QString> current;
        QString text;
        for (auto tt = token.globalMatch(content); tt.hasNext();) {
            const auto m = tt.next();
            if (!m.captured(1).isEmpty()) {
                // Must precede the strings it applies to, since codes mean different glyphs in
                // different fonts. An unknown font gives an empty map, and its codes add nothing.
                current = maps.value(fonts.value(m.captured(1)));
            } else if (!m.captured(2).isEmpty()) {
                const QString hex = m.captured(2);
                for (int i = 0; i + 4 <= hex.size(); i += 4)
                    text += current.value(hex.mid(i, 4).toUInt(nullptr, 16));
            } else if (!text.isEmpty()) {
                // The strings drawn since the last ET become one entry, however many Tj operators
                // they took.
                out.texts << text.replace(QChar(9), QChar(' '));
                text.clear();
            }
        }
        pages.push_back(out);
    }
    return pages;
}

} // namespace querytest
