// The columns of a model record that a user's edit changed, one call each:
// the record's values are kept at every open, scroll and store, and each
// change of the edit buffer names the columns whose value differs.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace corvane {
class SqlDataset;
}

class TCamposAlterados1D {
public:
    // Watches `tabela` from now on; `alterado` gets each changed column's name.
    void liga(corvane::SqlDataset& tabela, std::function<void(const QString&)> alterado);

private:
    void compara();
    corvane::SqlDataset* tabela_ = nullptr;
    std::function<void(const QString&)> alterado_;
    std::vector<QVariant> vistos_;
};
