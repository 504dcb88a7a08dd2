// One row of the hydrodynamic model table (joined with its study), read
// whole so the query can be closed before the parts of the model are built.
// Column names compare without regard to case, as the database does.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

class LinhaModeloHidro {
public:
    // The row of model `mdhid` with its study; unset when there is none.
    static std::optional<LinhaModeloHidro> Le(int32_t mdhid);

    QVariant valor(const QString& coluna) const;
    bool nulo(const QString& coluna) const { return valor(coluna).isNull(); }
    // A null or empty value reads as 0 or "".
    double real(const QString& coluna) const;
    int32_t inteiro(const QString& coluna) const;
    QString texto(const QString& coluna) const { return valor(coluna).toString(); }
    // The stored value, unset when null.
    std::optional<double> realOuNulo(const QString& coluna) const;
    // A Jet boolean (any non-zero number, or "T", "Y", "true").
    bool logico(const QString& coluna) const;

    void define(const QString& coluna, const QVariant& v) { fValores.insert(coluna.toUpper(), v); }

private:
    QHash<QString, QVariant> fValores;
};
