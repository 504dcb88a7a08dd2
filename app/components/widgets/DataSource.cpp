/*
 * Passes dataset changes on to the controls bound to them. A data source tells its listeners when
 * it is given another dataset, and each field link reacts by moving its two dataset registrations
 * and having its control reload. While bound, dataset events reach the control through event(),
 * and its typed text goes back through UpdateRecord. The flags modified_ and updating_ decide
 * which side wins when both change.
 */
#include "DataSource.h"

#include <algorithm>

TDataSource::TDataSource(QObject* owner, corvane::SqlDataset* dataSet) : QObject(owner), dataSet_(dataSet)
{
}

TDataSource::~TDataSource()
{
    // Each call erases the link from links_, so the loop runs over a copy.
    for (FieldDataLink* l : std::vector<FieldDataLink*>(links_))
        l->setDataSource(nullptr);
}

void TDataSource::setDataSet(corvane::SqlDataset* ds)
{
    if (ds == dataSet_)
        return;
    dataSet_ = ds;
    // A callback may add or remove listeners, which would invalidate iterators into the member;
    // dataSet_ is set first so that callbacks see the new dataset.
    const auto listeners = listeners_;
    for (const auto& l : listeners)
        l.second();
}

void TDataSource::UpdateRecord()
{
    for (FieldDataLink* l : std::vector<FieldDataLink*>(links_))
        l->UpdateRecord();
}

int TDataSource::addListener(std::function<void()> onDataSetChanged)
{
    listeners_.emplace_back(next_, std::move(onDataSetChanged));
    // Handles start at 1 and are not reused, so a handle field still at 0 matches no listener.
    return next_++;
}

void TDataSource::removeListener(int handle)
{
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [handle](const auto& l) { return l.first == handle; }),
        listeners_.end());
}

// ---- FieldDataLink

FieldDataLink::~FieldDataLink()
{
    // With a source still bound this also runs onActiveChange and onDataChange, so whatever those
    // handlers use must still exist.
    setDataSource(nullptr);
}

void FieldDataLink::setDataSource(TDataSource* ds)
{
    if (ds == source_)
        return;
    detach();
    if (source_) {
        source_->removeListener(listenerHandle_);
        auto& v = source_->links_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    source_ = ds;
    if (source_) {
        source_->links_.push_back(this);
        listenerHandle_ = source_->addListener([this] {
            detach();
            attach();
            if (onActiveChange)
                onActiveChange();
            if (onDataChange)
                onDataChange();
        });
    }
    attach();
    if (onActiveChange)
        onActiveChange();
    if (onDataChange)
        onDataChange();
}

void FieldDataLink::setFieldName(const QString& name)
{
    // No new attachment is needed, since Field() looks the name up on each call.
    fieldName_ = name;
    if (onDataChange)
        onDataChange();
}

TField* FieldDataLink::Field() const
{
    if (!Active() || fieldName_.isEmpty())
        return nullptr;
    return DataSet()->FindField(fieldName_);
}

bool FieldDataLink::Edit()
{
    if (!Active())
        return false;
    if (DataSet()->State() == dsBrowse) {
        // the control's own text stays as typed
        updating_ = true;
        try {
            DataSet()->Edit();
        } catch (...) {
            updating_ = false;
            throw;
        }
        updating_ = false;
    }
    return Editing();
}

void FieldDataLink::UpdateRecord()
{
    // updating_ stops a post started during the write from entering again, and keeps event() from
    // reloading the control halfway. If the handler throws, modified_ stays set and the next post
    // tries the text again.
    if (!modified_ || updating_ || !Field())
        return;
    updating_ = true;
    try {
        if (onUpdateData)
            onUpdateData();
    } catch (...) {
        updating_ = false;
        throw;
    }
    updating_ = false;
    modified_ = false;
}

void FieldDataLink::attach()
{
    corvane::SqlDataset* ds = DataSet();
    if (!ds)
        return;
    attached_ = ds;
    linkHandle_ = ds->AddDataLink([this](corvane::DataEvent e, int) { event(e); });
    // Every post of the record, whoever starts it, takes the text being
    // typed in the control first.
    updateHandle_ = ds->AddUpdateRecordLink([this] { UpdateRecord(); });
}

void FieldDataLink::detach()
{
    if (attached_) {
        attached_->RemoveDataLink(linkHandle_);
        attached_->RemoveUpdateRecordLink(updateHandle_);
    }
    attached_ = nullptr;
    linkHandle_ = 0;
    updateHandle_ = 0;
}

void FieldDataLink::event(corvane::DataEvent e)
{
    using corvane::DataEvent;
    if (e == DataEvent::Opened || e == DataEvent::Closed) {
        modified_ = false;
        if (onActiveChange)
            onActiveChange();
    }
    if (updating_)
        return;
    // A field change leaves text being typed alone; other events, such as a scroll, drop that text
    // and reload the control.
    if (e == DataEvent::FieldChanged && modified_)
        return;
    if (e != DataEvent::FieldChanged)
        modified_ = false;
    if (onDataChange)
        onDataChange();
}
