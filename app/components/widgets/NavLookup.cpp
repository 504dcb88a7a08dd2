// The navigator's search box and its lookup copy of the edited dataset.
#include "Navzv.h"

#include "TADOQueryZv.h"
#include "TADOTableZV.h"

#include <QRegularExpression>

namespace corvane {

QStringList replaceOrderBy(const QStringList& sql, const QString& orderBy)
{
    // find the top-level ORDER BY (outside parentheses, quotes and brackets)
    const QString text = sql.join(QLatin1Char('\n'));
    static const QRegularExpression orderRe(QStringLiteral("\\bORDER\\s+BY\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    int depth = 0;
    QChar quote;
    qsizetype found = -1;
    qsizetype end = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char('['))
            quote = QLatin1Char(']');
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            depth = std::max(0, depth - 1);
        else if (depth == 0 && found < 0 && (c == QLatin1Char('O') || c == QLatin1Char('o'))) {
            const auto m =
                orderRe.match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch())
                found = i;
        } else if (depth == 0 && c == QLatin1Char(';') && found >= 0) {
            end = i;
            break;
        }
    }
    QString kept = text;
    if (found >= 0)
        kept = text.left(found) + text.mid(end);
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    QStringList out;
    if (!kept.isEmpty())
        out = kept.split(QLatin1Char('\n'));
    if (!orderBy.isEmpty())
        out.append(QStringLiteral("ORDER BY ") + orderBy);
    return out;
}

} // namespace corvane

std::unique_ptr<TADOTableZV> TDBNavigatorZv::CreateADOTable()
{
    return std::make_unique<TADOTableZV>();
}

std::unique_ptr<TADOQueryZv> TDBNavigatorZv::CreateADOQuery()
{
    return std::make_unique<TADOQueryZv>();
}

void TDBNavigatorZv::setLookupIndex(const QString& v)
{
    if (lookupDisplay_.isEmpty())
        cmbBusca_->setListFieldNames(v);
    lookupArray_ = v.split(QLatin1Char(';'), Qt::SkipEmptyParts).mid(0, 20);
    orderBy_ = QString(v).replace(QLatin1Char(';'), QLatin1Char(','));
    cmbBusca_->setKeyFieldName(lookupArray_.value(0));
    lookupIndex_ = v;
}

void TDBNavigatorZv::setLookupDisplay(const QString& v)
{
    lookupDisplay_ = v;
    cmbBusca_->setListFieldNames(v.isEmpty() ? lookupIndex_ : v);
}

void TDBNavigatorZv::setLookupDataset(corvane::SqlDataset* d)
{
    if (d && !hostLookup_) {
        srcLookup_->setDataSet(nullptr);
        ownLookup_.reset();
        hostLookup_ = d;
        dstLookup_ = d;
    } else if (!d) {
        hostLookup_ = nullptr;
        dstLookup_ = nullptr;
        if (DataSet())
            makeCopy();
    }
    srcLookup_->setDataSet(dstLookup_);
}

void TDBNavigatorZv::makeCopy()
{
    corvane::SqlDataset* ds = DataSet();
    auto* table = dynamic_cast<TADOTableZV*>(ds);
    auto* query = dynamic_cast<TADOQueryZv*>(ds);
    const bool sameKind = ownLookup_ && ((table && dynamic_cast<TADOTableZV*>(ownLookup_.get())) ||
                                         (query && dynamic_cast<TADOQueryZv*>(ownLookup_.get())));
    if (!sameKind) {
        srcLookup_->setDataSet(nullptr);
        ownLookup_.reset();
        if (table) {
            auto copy = CreateADOTable();
            copy->setIndexFieldNames(lookupIndex_);
            ownLookup_ = std::move(copy);
        } else if (query) {
            ownLookup_ = CreateADOQuery();
        }
    }
    dstLookup_ = ownLookup_.get();
    srcLookup_->setDataSet(dstLookup_);
}

void TDBNavigatorZv::copyFieldSettings()
{
    corvane::SqlDataset* ds = DataSet();
    if (!ds || !dstLookup_ || !dstLookup_->Active())
        return;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const TField& f = ds->Fields(i);
        if (TField* c = dstLookup_->FindField(f.FieldName())) {
            c->setEditMask(f.EditMask());
            c->setDisplayWidth(f.DisplayWidth());
        }
    }
}

void TDBNavigatorZv::openCopy()
{
    corvane::SqlDataset* ds = DataSet();
    if (!ds)
        return;
    if (!hostLookup_) {
        if (ownLookup_)
            ownLookup_->Close();
        makeCopy();
        if (!ownLookup_)
            return;
        ownLookup_->setConnection(ds->Connection());
        if (auto* t = dynamic_cast<TADOTableZV*>(ds))
            static_cast<TADOTableZV*>(ownLookup_.get())->setTableName(t->TableName());
        if (auto* q = dynamic_cast<TADOQueryZv*>(ds)) {
            auto* cq = static_cast<TADOQueryZv*>(ownLookup_.get());
            cq->setSQL(q->SQL());
            for (int i = 0; i < q->Parameters().Count() && i < cq->Parameters().Count(); ++i) {
                cq->Parameters()[i].DataType = q->Parameters()[i].DataType;
                cq->Parameters()[i].Value = q->Parameters()[i].Value;
            }
        }
        if (OnSetLookupProperties)
            OnSetLookupProperties(ownLookup_.get());
        ownLookup_->setFilter(ds->Filter());
        ownLookup_->setFiltered(ds->Filtered());
    }
    if (!dstLookup_)
        return;
    if (lookupIndex_.isEmpty() && dstLookup_->Active() && dstLookup_->FieldCount() > 0)
        setLookupIndex(dstLookup_->Fields(0).FieldName());
    if (!hostLookup_) {
        if (auto* t = dynamic_cast<TADOTableZV*>(dstLookup_))
            t->setIndexFieldNames(lookupIndex_);
        if (auto* q = dynamic_cast<TADOQueryZv*>(dstLookup_)) {
            // the query keeps its parameters across the new text
            std::vector<TParameter> params;
            for (int i = 0; i < q->Parameters().Count(); ++i)
                params.push_back(q->Parameters()[i]);
            q->setSQL(corvane::replaceOrderBy(q->SQL(), orderBy_));
            for (const TParameter& p : params)
                q->Parameters().setAll(p.Name, p.Value, p.DataType);
        }
    }
    try {
        dstLookup_->Open();
        copyFieldSettings();
    } catch (const std::exception&) {
        // a copy that cannot open leaves the search list empty
    }
}

void TDBNavigatorZv::activeChanged()
{
    corvane::SqlDataset* ds = DataSet();
    if (ds && ds->Active()) {
        openCopy();
        if (autoChange_ && mode_ == nmNormal)
            setActivePage(paEdit);
        dataChanged();
    } else if (dstLookup_ && !hostLookup_) {
        dstLookup_->Close();
    }
}

void TDBNavigatorZv::RefreshLookupTable()
{
    corvane::SqlDataset* ds = DataSet();
    if (!dstLookup_ || comboPos_ == cpNone || !dstLookup_->Active() || !ds)
        return;
    try {
        if (!hostLookup_) {
            auto* t = dynamic_cast<TADOTableZV*>(ds);
            auto* ct = dynamic_cast<TADOTableZV*>(dstLookup_);
            if ((t && ct && t->TableName() != ct->TableName()) || ds->Filter() != dstLookup_->Filter() ||
                ds->Filtered() != dstLookup_->Filtered()) {
                dstLookup_->Close();
                if (t && ct)
                    ct->setTableName(t->TableName());
                dstLookup_->setFilter(ds->Filter());
                dstLookup_->setFiltered(ds->Filtered());
                dstLookup_->Open();
            }
        }
        dstLookup_->Requery();
        copyFieldSettings();
    } catch (const std::exception&) {
    }
}

void TDBNavigatorZv::search()
{
    corvane::SqlDataset* ds = DataSet();
    if (naoChange_ || !dstLookup_ || !dstLookup_->Active() || !ds || cmbBusca_->currentIndex() < 0)
        return;
    naoChange_ = true;
    const QString text = cmbBusca_->currentText();
    try {
        if (OnSearchingRecord) {
            OnSearchingRecord(ds, text);
        } else if (TField* f = ds->FindField(lookupArray_.value(0));
                   f && (dynamic_cast<TADOTableZV*>(ds) || dynamic_cast<TADOQueryZv*>(ds))) {
            for (int r = 0; r < ds->RecordCount(); ++r)
                if (ds->valueAt(r, f->Index()).toString() == text) {
                    ds->setRecNo(r + 1);
                    break;
                }
        }
    } catch (...) {
        // a failed search leaves the dataset where it was
    }
    cmbBusca_->Clear();
    naoChange_ = false;
}
