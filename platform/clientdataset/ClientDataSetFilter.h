// Filter texts of a client dataset, such as "NIVEL = 3",
// "TEMPO <= 3600000 AND FONTE = 2" or "(SECAO = 'S1') OR (NO > 10)".
//
// Comparisons (=, <>, <, <=, >, >=) between field names, numbers and quoted
// texts, joined by AND and OR (AND binds tighter), with parentheses. Field
// names are matched ignoring case; a name holding blanks or symbols may be
// written in brackets ([Área Hid]). An empty value satisfies no comparison.
#pragma once

#include "ClientDataSetTable.h"

#include <QString>

#include <string>
#include <vector>

namespace corvane {

class CdsFilter {
public:
    // Throws ClientDataSetError for a text that cannot be read or that names
    // a field the table does not have.
    static CdsFilter compile(const QString& text, const CdsTable& table);

    bool matches(const CdsTable& table, std::size_t row) const;

    struct Operand {
        enum class Kind { Number, Text, Column } kind = Kind::Number;
        double number = 0;
        std::string text; // UTF-8
        int column = -1;
    };
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge };
    struct Node {
        enum class Kind { And, Or, Compare } kind = Kind::Compare;
        int left = -1, right = -1;
        Operand a, b;
        Op op = Op::Eq;
    };

private:
    bool eval(int node, const CdsTable& table, std::size_t row) const;

    std::vector<Node> nodes_;
    int root_ = -1;
};

} // namespace corvane
