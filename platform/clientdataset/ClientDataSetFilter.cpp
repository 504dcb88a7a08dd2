/*
 * Turns a filter text into a flat vector of nodes linked by index, then tests stored rows against
 * them. Parsing is recursive descent with one level per precedence: orExpr calls andExpr, which
 * calls primary, which reads a comparison or returns to orExpr for a parenthesis. Field names
 * become column indices while parsing, so the nodes only suit a table with the same column layout.
 * Testing a row walks the nodes from the root and fetches operand values from the table, changing
 * neither.
 */
#include "ClientDataSetFilter.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace corvane {

namespace {

// The value of one operand for one row. text only views bytes owned by the filter's node or by the
// table, so a Value must not outlive a change to either.
struct Value {
    bool null = false;
    bool isText = false;
    double number = 0;
    std::string_view text;
};

class Parser {
public:
    // Keeps references to all three arguments, so they must outlive the parser; nodes go straight
    // into the caller's vector.
    Parser(const QString& text, const CdsTable& table, std::vector<CdsFilter::Node>& nodes)
        : text_(text), table_(table), nodes_(nodes)
    {
    }

    // Returns the root's index. Text left after a complete expression is an error, so "NIVEL = 3
    // 4" is refused instead of being read as NIVEL = 3.
    int parse()
    {
        const int root = orExpr();
        skipBlanks();
        if (pos_ < text_.size())
            fail(QStringLiteral("texto inesperado em \"%1\"").arg(text_.mid(pos_)));
        return root;
    }

private:
    [[noreturn]] void fail(const QString& why) const
    {
        throw ClientDataSetError(QStringLiteral("Filtro inválido \"%1\": %2").arg(text_, why));
    }

    void skipBlanks()
    {
        while (pos_ < text_.size() && text_.at(pos_).isSpace())
            ++pos_;
    }

    static bool wordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('@'); }

    // Moves pos_ past the word only on a match; otherwise just blanks are consumed and the caller
    // can try something else.
    bool keyword(const char* word)
    {
        skipBlanks();
        const QString w = QString::fromLatin1(word);
        if (text_.mid(pos_, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype end = pos_ + w.size();
        // The word must end here, or "ORDER" would be taken as OR followed by "DER".
        if (end < text_.size() && wordChar(text_.at(end)))
            return false;
        pos_ = end;
        return true;
    }

    // Nodes refer to each other by index because push_back may move the vector's storage. Children
    // are added before their parent, so the root is the last node added.
    int add(CdsFilter::Node node)
    {
        nodes_.push_back(std::move(node));
        return static_cast<int>(nodes_.size()) - 1;
    }

    int orExpr()
    {
        int left = andExpr();
        while (keyword("OR")) {
            CdsFilter::Node n;
            n.kind = CdsFilter::Node::Kind::Or;
            n.left = left;
            n.right = andExpr();
            // The tree so far becomes the left child: A OR B OR C gives A 0, B 1, OR 2, C 3 and OR
            // 4, the root.
            left = add(std::move(n));
        }
        return left;
    }

    // Consumes a whole AND chain before orExpr looks for the next OR, which is what makes AND bind
    // tighter.
    int andExpr()
    {
        int left = primary();
        while (keyword("AND")) {
            CdsFilter::Node n;
            n.kind = CdsFilter::Node::Kind::And;
            n.left = left;
            n.right = primary();
            left = add(std::move(n));
        }
        return left;
    }

    int primary()
    {
        skipBlanks();
        if (pos_ < text_.size() && text_.at(pos_) == QLatin1Char('(')) {
            ++pos_;
            const int inner = orExpr();
            skipBlanks();
            if (pos_ >= text_.size() || text_.at(pos_) != QLatin1Char(')'))
                fail(QStringLiteral("falta \")\""));
            ++pos_;
            // Parentheses add no node; the grouping lives in the links alone.
            return inner;
        }
        CdsFilter::Node n;
        n.a = operand();
        n.op = comparison();
        n.b = operand();
        return add(std::move(n));
    }

    CdsFilter::Op comparison()
    {
        skipBlanks();
        const QString rest = text_.mid(pos_, 2);
        // The two-character operators come first, since "<" would also match the start of "<=" and
        // leave a stray "=" for the next operand.
        struct {
            const char* text;
            CdsFilter::Op op;
        } ops[] = {{"<=", CdsFilter::Op::Le}, {">=", CdsFilter::Op::Ge}, {"<>", CdsFilter::Op::Ne},
                   {"!=", CdsFilter::Op::Ne}, {"=", CdsFilter::Op::Eq},  {"<", CdsFilter::Op::Lt},
                   {">", CdsFilter::Op::Gt}};
        for (const auto& o : ops) {
            const QString t = QString::fromLatin1(o.text);
            if (rest.startsWith(t)) {
                pos_ += t.size();
                return o.op;
            }
        }
        fail(QStringLiteral("falta o operador de comparação"));
    }

    CdsFilter::Operand operand()
    {
        skipBlanks();
        if (pos_ >= text_.size())
            fail(QStringLiteral("texto incompleto"));
        CdsFilter::Operand o;
        const QChar c = text_.at(pos_);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Quoted text; a doubled quote stands for one.
            QString value;
            ++pos_;
            for (;;) {
                if (pos_ >= text_.size())
                    fail(QStringLiteral("texto entre aspas sem fim"));
                if (text_.at(pos_) == c) {
                    // The other quote character needs no doubling: "D'Agua" and 'D''Agua' give the
                    // same text.
                    if (pos_ + 1 < text_.size() && text_.at(pos_ + 1) == c) {
                        value += c;
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                value += text_.at(pos_++);
            }
            o.kind = CdsFilter::Operand::Kind::Text;
            o.text = value.toStdString();
            return o;
        }
        // A leading digit means a number, so a field name starting with one has to be bracketed.
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.')) {
            // Latin-1 gives one byte per QChar, so a byte count in rest is also a distance in
            // text_.
            const QByteArray rest = text_.mid(pos_).toLatin1();
            const char* begin = rest.constData();
            // from_chars does not accept a leading plus sign.
            if (*begin == '+')
                ++begin;
            double v = 0;
            const auto r = std::from_chars(begin, rest.constData() + rest.size(), v);
            if (r.ec != std::errc())
                fail(QStringLiteral("número inválido"));
            // Measured from rest, not begin, so a skipped plus is counted: "+12" advances by 3.
            pos_ += r.ptr - rest.constData();
            o.kind = CdsFilter::Operand::Kind::Number;
            o.number = v;
            return o;
        }
        QString name;
        if (c == QLatin1Char('[')) {
            const qsizetype end = text_.indexOf(QLatin1Char(']'), pos_);
            if (end < 0)
                fail(QStringLiteral("falta \"]\""));
            name = text_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
        } else {
            const qsizetype start = pos_;
            while (pos_ < text_.size() && wordChar(text_.at(pos_)))
                ++pos_;
            name = text_.mid(start, pos_ - start);
            if (name.isEmpty())
                fail(QStringLiteral("símbolo inesperado \"%1\"").arg(c));
        }
        o.kind = CdsFilter::Operand::Kind::Column;
        o.column = table_.find(name);
        if (o.column < 0)
            fail(QStringLiteral("campo '%1' não encontrado").arg(name));
        return o;
    }

    const QString& text_;
    const CdsTable& table_;
    std::vector<CdsFilter::Node>& nodes_;
    qsizetype pos_ = 0;
};

Value valueOf(const CdsFilter::Operand& o, const CdsTable& table, std::size_t row)
{
    Value v;
    switch (o.kind) {
    case CdsFilter::Operand::Kind::Number:
        v.number = o.number;
        break;
    case CdsFilter::Operand::Kind::Text:
        v.isText = true;
        v.text = o.text;
        break;
    case CdsFilter::Operand::Kind::Column: {
        const CdsColumn& c = table.columns[static_cast<std::size_t>(o.column)];
        v.null = c.isNull(row);
        // Leaving here keeps the fill value that marks an empty field from being compared as a
        // real number.
        if (v.null)
            break;
        // Numeric types widen to double, which holds 16-bit and 32-bit integers exactly.
        switch (c.def.type) {
        case FieldType::Double:
        case FieldType::DateTime:
            v.number = c.doubles[row];
            break;
        case FieldType::SmallInt:
            v.number = c.shorts[row];
            break;
        case FieldType::Integer:
            v.number = c.ints[row];
            break;
        case FieldType::String:
            v.isText = true;
            v.text = c.strings[row];
            break;
        }
        break;
    }
    }
    return v;
}

// Text counts as a number only when all of it parses: "12" gives 12, "12a" gives nothing.
std::optional<double> asNumber(const Value& v)
{
    if (!v.isText)
        return v.number;
    double d = 0;
    const auto r = std::from_chars(v.text.data(), v.text.data() + v.text.size(), d);
    if (r.ec != std::errc() || r.ptr != v.text.data() + v.text.size())
        return std::nullopt;
    return d;
}

// For text this orders by bytes, so case matters and "10" comes before "9".
template <class T>
bool compare(const T& a, const T& b, CdsFilter::Op op)
{
    switch (op) {
    case CdsFilter::Op::Eq:
        return a == b;
    case CdsFilter::Op::Ne:
        return a != b;
    case CdsFilter::Op::Lt:
        return a < b;
    case CdsFilter::Op::Le:
        return a <= b;
    case CdsFilter::Op::Gt:
        return a > b;
    case CdsFilter::Op::Ge:
        return a >= b;
    }
    return false;
}

} // namespace

CdsFilter CdsFilter::compile(const QString& text, const CdsTable& table)
{
    CdsFilter f;
    // A blank text leaves root_ at -1, which matches() takes as a filter that accepts every row.
    if (text.trimmed().isEmpty())
        return f;
    Parser parser(text, table, f.nodes_);
    f.root_ = parser.parse();
    return f;
}

bool CdsFilter::matches(const CdsTable& table, std::size_t row) const
{
    return root_ < 0 || eval(root_, table, row);
}

// Recurses through And and Or nodes, skipping the right side once the left decides. A Compare node
// leaves the switch for the code below it.
bool CdsFilter::eval(int index, const CdsTable& table, std::size_t row) const
{
    const Node& n = nodes_[static_cast<std::size_t>(index)];
    switch (n.kind) {
    case Node::Kind::And:
        return eval(n.left, table, row) && eval(n.right, table, row);
    case Node::Kind::Or:
        return eval(n.left, table, row) || eval(n.right, table, row);
    case Node::Kind::Compare:
        break;
    }
    const Value a = valueOf(n.a, table, row);
    const Value b = valueOf(n.b, table, row);
    // Applies to <> as well: an empty SECAO fails both SECAO = 'S1' and SECAO <> 'S1'.
    if (a.null || b.null)
        return false;
    if (a.isText && b.isText)
        return compare(a.text, b.text, n.op);
    // At least one side is a number here. A text field holding "10" satisfies > 9, though it would
    // fail > '9' as text. Text that does not convert fails every operator, <> included.
    const std::optional<double> x = asNumber(a), y = asNumber(b);
    return x && y && compare(*x, *y, n.op);
}

} // namespace corvane
