#include "CamposAlterados.h"

#include "SqlDataset.h"

void TCamposAlterados::liga(corvane::SqlDataset& tabela, std::function<void(const QString&)> alterado)
{
    tabela_ = &tabela;
    alterado_ = std::move(alterado);
    tabela.AddDataLink([this](corvane::DataEvent e, int) {
        if (e == corvane::DataEvent::FieldChanged) {
            compara();
        } else if (e == corvane::DataEvent::Opened || e == corvane::DataEvent::Scrolled ||
                   e == corvane::DataEvent::RowUpdated || e == corvane::DataEvent::RowRemoved) {
            guarda();
            alterado_(QString());
        }
    });
}

void TCamposAlterados::guarda()
{
    vistos_.clear();
    if (tabela_->Active())
        for (int i = 0; i < tabela_->FieldCount(); ++i)
            vistos_.push_back(tabela_->Fields(i).Value());
}

void TCamposAlterados::compara()
{
    // Values the record got unseen: the whole record is told.
    if (static_cast<int>(vistos_.size()) != tabela_->FieldCount()) {
        guarda();
        alterado_(QString());
        return;
    }
    // A handler may change other columns (told by the change it makes) or
    // move the record (its values kept again): each column is told once.
    for (int i = 0; i < tabela_->FieldCount() && i < static_cast<int>(vistos_.size()); ++i) {
        const QVariant v = tabela_->Fields(i).Value();
        QVariant& antes = vistos_[static_cast<size_t>(i)];
        if (v == antes && v.isNull() == antes.isNull())
            continue;
        antes = v;
        alterado_(tabela_->Fields(i).FieldName());
    }
}
