/*
 * Keeps a snapshot of the record's values and, at each field change, compares the record with it
 * and hands the names of the differing columns to the callback.
 */
#include "CamposAlterados1D.h"

#include "SqlDataset.h"

void TCamposAlterados1D::liga(corvane::SqlDataset& tabela, std::function<void(const QString&)> alterado)
{
    tabela_ = &tabela;
    alterado_ = std::move(alterado);
    tabela.AddDataLink([this](corvane::DataEvent e, int) {
        if (e == corvane::DataEvent::FieldChanged) {
            compara();
        } else if (e == corvane::DataEvent::Opened || e == corvane::DataEvent::Scrolled ||
                   e == corvane::DataEvent::RowUpdated || e == corvane::DataEvent::RowRemoved) {
            vistos_.clear();
            if (tabela_->Active())
                for (int i = 0; i < tabela_->FieldCount(); ++i)
                    vistos_.push_back(tabela_->Fields(i).Value());
        }
    });
}

void TCamposAlterados1D::compara()
{
    // An empty snapshot, as before the first open, has nothing to compare with, so no column is
    // reported.
    if (static_cast<int>(vistos_.size()) != tabela_->FieldCount())
        return;
    for (int i = 0; i < tabela_->FieldCount(); ++i) {
        const QVariant v = tabela_->Fields(i).Value();
        const QVariant& antes = vistos_[static_cast<size_t>(i)];
        if (v == antes && v.isNull() == antes.isNull())
            continue;
        // Stored before the callback runs, so an edit made inside it does not report this column
        // again.
        vistos_[static_cast<size_t>(i)] = v;
        alterado_(tabela_->Fields(i).FieldName());
    }
}
