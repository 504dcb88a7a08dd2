// The points of a wave-propagation model (bathymetry or currents) as a
// read-only table fetched a page at a time, so that a model of a hundred
// thousand points opens at once: the count is read on `recarrega`, the rows
// as the view scrolls to them.
#pragma once

#include "ImportaPontosMPO.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <vector>

class TModeloPontosMPO : public QAbstractTableModel {
    Q_OBJECT
public:
    TModeloPontosMPO(PontosMPO tipo, QObject* parent = nullptr);

    // Reads the count of model `rdfid`'s points again, drops the rows read
    // and reads the first page.
    void recarrega(int rdfid);
    int total() const { return total_; }
    // The rows read so far.
    int lidas() const { return static_cast<int>(linhas_.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    static constexpr int kPagina = 500;

private:
    PontosMPO tipo_;
    int rdfid_ = 0;
    int total_ = 0;
    QStringList titulos_;
    std::vector<std::vector<double>> linhas_;
};
