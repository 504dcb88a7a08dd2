// A drop-down list of check boxes: each item has a description (shown), a
// short description and a tag; the value is the set of ticked positions.
#pragma once

#include "ZvCommon.h"

#include <QComboBox>
#include <QStandardItemModel>

#include <set>

class TcxCheckComboBox : public QComboBox {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TcxCheckComboBox(QWidget* parent = nullptr);

    void AddItem(const QString& description, const QString& shortDescription, int tag = 0);
    void ClearItems();
    int Count() const { return model_->rowCount(); }
    QString Description(int i) const;
    QString ShortDescription(int i) const;
    int Tag(int i) const;

    // Positions of the ticked items, ascending.
    std::set<int> Value() const;
    void setValue(const std::set<int>& ticked);
    bool Checked(int i) const;
    void setChecked(int i, bool on);

signals:
    void valueChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QString summary() const;
    QStandardItemModel* model_;
};
