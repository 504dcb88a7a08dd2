/*
 * Holds one graph-program application object and forwards calls to it. Connect fills the shared
 * pointer, and the forwarding members reach it through application(), which throws while it is
 * empty, so Connect has to succeed first.
 */
#include "Grapher.h"

#include "DatabaseError.h"

#include <QCoreApplication>

namespace {

const char* kNotInstalled = "O Programa Grapher não esta instalado.";

} // namespace

void TGrapher::Connect()
{
    if (!grapher) {
        std::shared_ptr<corvane::GraphApplication> app;
        try {
            app = corvane::GraphProgram::CreateObject(corvane::GraphProgram::kProgId);
        } catch (const std::exception&) {
            throw corvane::ComponentError(QString::fromUtf8(kNotInstalled));
        }
        if (!app || !app->QueryInterface(corvane::GraphProgram::kInterfaceId))
            throw corvane::ComponentError(QString::fromUtf8(kNotInstalled));
        // Stored only after the interface check, so a failed Connect leaves grapher empty and the
        // next call tries again. Once it is set, later calls skip creation and only let pending
        // events run.
        grapher = std::move(app);
    }
    QCoreApplication::processEvents();
}

// The object stays held, so the forwarding members keep working after this call.
void TGrapher::Disconnect()
{
}

corvane::GraphApplication& TGrapher::application() const
{
    if (!grapher)
        throw corvane::ComponentError("O Programa Grapher não foi conectado.");
    return *grapher;
}

bool TGrapher::Visible() const
{
    return application().Visible();
}

void TGrapher::setVisible(bool visible)
{
    application().setVisible(visible);
}

corvane::GraphDocuments& TGrapher::Documents() const
{
    return application().Documents();
}

int TGrapher::WindowState() const
{
    return application().WindowState();
}

void TGrapher::setWindowState(int state)
{
    application().setWindowState(state);
}

QString TGrapher::Version() const
{
    return application().Version();
}
