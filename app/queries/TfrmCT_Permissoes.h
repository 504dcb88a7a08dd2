// The grants of one stored query: groups and users without and with a
// grant, moved between the lists by arrow buttons; OK rewrites the grants of
// the side that was touched, both sides in one transaction.
#pragma once

#include "FormZv.h"

#include <QString>

class QListWidget;
class QToolButton;

// The object of a user entry and of a group entry.
struct TBibUsr {
    int UsrID = 0;
    QString UsrNome;
};
struct TBibGrp {
    int GrpID = 0;
    QString GrpNome;
};

class TfrmCT_Permissoes : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmCT_Permissoes(TADOConnectionZV* connection, QWidget* owner = nullptr);
    ~TfrmCT_Permissoes() override;

    // Shows the grants of the query over the catalogue's connection (refused
    // without one); DatabaseName is not used.
    static void CreateModalWindow(int consultaId, const QString& databaseName, const QString& titulo);
    // The same over the given connection.
    static void CreateModalWindow(int consultaId, TADOConnectionZV* connection, const QString& titulo);

    int ConsultaID() const { return consultaId_; }
    void setConsultaID(int id) { consultaId_ = id; }
    bool GroupModified = false;
    bool UserModified = false;

    // Fills the four lists (the window's show does it).
    void FormShow();
    void btnAtribPermGClick();
    void btnRetiraPermGClick();
    void btnAtribPermUClick();
    void btnRetiraPermUClick();
    void BtnSaiPermisClick();
    void btnCancelaPermClick();

    // 0 "Grupos", 1 "Grupos com permissão", 2 "Usuários", 3 "Usuários com permissão".
    QListWidget* lista(int i) const { return lists_[i]; }
    QToolButton* seta(int i) const { return arrows_[i]; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fill(const QString& all, const QString& granted, QListWidget* without, QListWidget* with);
    void moveSelected(QListWidget* from, QListWidget* to);
    void setArrowLevels();

    TADOConnectionZV* connection_;
    int consultaId_ = 0;
    bool shown_ = false;
    QListWidget* lists_[4] = {};
    QToolButton* arrows_[4] = {};
};
