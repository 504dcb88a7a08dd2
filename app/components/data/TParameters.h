// Named parameters of a statement (":NAME" markers), one entry per marker in
// the order of the text: a name used twice gives two parameters of that name.
#pragma once

#include "FieldTypes.h"

#include <QString>
#include <QVariant>
#include <vector>

class TParameter {
public:
    QString Name;
    TFieldType DataType = ftUnknown;
    QVariant Value;
};

class TParameters {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TParameter& operator[](int i) { return items_.at(static_cast<size_t>(i)); }
    const TParameter& operator[](int i) const { return items_.at(static_cast<size_t>(i)); }

    // First parameter of that name (case-insensitive), or null.
    TParameter* FindParam(const QString& name);
    // As FindParam; raises when the name is absent.
    TParameter& ParamByName(const QString& name);
    // Sets value (and type unless ftUnknown) of every parameter of that name.
    // Returns whether the name exists.
    bool setAll(const QString& name, const QVariant& value, TFieldType type = ftUnknown);

    void clear() { items_.clear(); }
    void append(TParameter p) { items_.push_back(std::move(p)); }
    // Moves parameter `from` to position `to`, shifting those between.
    void move(int from, int to);

    // Rebuilds the list from the markers of a text (values are lost).
    void ParseSQL(const QString& sql);

private:
    std::vector<TParameter> items_;
};

namespace corvane {

// The ":NAME" markers of a statement text, skipping string literals, quoted
// and bracketed names, date literals and comments. `positional` receives the
// text with each marker replaced by "?N" (N = 1-based marker number).
struct ParameterMarkers {
    std::vector<QString> names;
    QString positional;
};
ParameterMarkers parseParameterMarkers(const QString& sql);

} // namespace corvane
