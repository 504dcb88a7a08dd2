// The columns of a model record that an edit changed, one call each: the
// record's values are kept whenever the whole record is another (opened,
// moved to, stored, given up, removed), and each change of the edit buffer
// names the columns whose value differs from those kept.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace corvane {
class SqlDataset;
}

class TCamposAlterados {
public:
    // Watches `tabela` from now on: `alterado` gets each changed column's
    // name, and an empty name when the whole record is another.
    void liga(corvane::SqlDataset& tabela, std::function<void(const QString&)> alterado);

private:
    void guarda();
    void compara();
    corvane::SqlDataset* tabela_ = nullptr;
    std::function<void(const QString&)> alterado_;
    std::vector<QVariant> vistos_;
};
