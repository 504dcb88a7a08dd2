// TGrapher: the component library's hold on the graph program's application
// object, created on demand and kept for the life of the holder.
#pragma once

#include "GraphProgram.h"

#include <QString>

#include <memory>

class TGrapher {
public:
    // Creates the application object "Grapher.Application" when none is held
    // and checks that it offers the graph program's application interface;
    // then lets pending window events run. Throws corvane::ComponentError
    // "O Programa Grapher não esta instalado." when either fails.
    void Connect();
    // Does nothing: the object is released with the holder.
    void Disconnect();

    // Members of the application object; each throws corvane::ComponentError before Connect.
    bool Visible() const;
    void setVisible(bool visible);
    corvane::GraphDocuments& Documents() const;
    int WindowState() const;
    void setWindowState(int state);
    QString Version() const;

    // The application object; empty until Connect.
    std::shared_ptr<corvane::GraphApplication> grapher;

private:
    corvane::GraphApplication& application() const;
};
