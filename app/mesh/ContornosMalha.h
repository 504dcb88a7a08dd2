// The contours of mesh generation: the gmsh geometry script written from the
// closed contours and the densifiers, the run of gmsh on it, and the storage
// of a mesh's contours in the project database and in text files.
#pragma once

#include "Adensadores.h"
#include "Contornos.h"

#include <QString>

class QWidget;
#include <functional>
#include <optional>

namespace meshview {

// The options of one geometry script.
struct TOpcoesScriptGmsh {
    int tipoElemento = 0; // 0 triangles, 1 quadrilaterals and triangles
    double ladoMedio = 0;
    double fatorEscala = 1.2;
    double tamMin = 0;
    double tamMax = 0;
    // The key of a Distance field's sampling: gmsh before 4.10 knows only
    // "NumPointsPerCurve", later versions "Sampling".
    QString chaveAmostragem = QStringLiteral("Sampling");
};

// The key of the installed gmsh ("Sampling" when its version cannot be read).
QString ChaveAmostragemGmsh(const QString& programa = QStringLiteral("gmsh"));

// The extent of a mesh (or, for a mesh without nodes, of its drawings): a
// contour point is kept when it lies strictly inside the extent widened by
// 10 % of its width and of its height on each side.
struct TExtensaoContornos {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool contem(double x, double y) const;
};

class TContornosMalha : public TContornos {
public:
    using TContornos::TContornos;

    // The script's lines for the closed contours and the densifiers; empty and
    // `outerError` set when the contour reaching the largest x is not the one
    // reaching the smallest x.
    QStringList ScriptGmsh(const TOpcoesScriptGmsh& op, const TAdensadores& adensadores, bool& outerError) const;

    // Writes the script beside `arquivoMalha` (".geo"), runs gmsh on it in
    // the script's folder (no window of gmsh's own, its input closed) and
    // waits under a progress box modal over `dono`: "Cancelar" ends gmsh and
    // nothing of its run is kept. False, with a message, when there is no
    // outer contour, or gmsh cannot start or fails or writes no ".msh" file;
    // false without one when cancelled or while another run goes on.
    bool GeraScriptGmsh(const QString& arquivoMalha, const TOpcoesScriptGmsh& op, const TAdensadores& adensadores,
                        const QString& programa = QStringLiteral("gmsh"), QWidget* dono = nullptr);
    // What went wrong in the last run (gmsh's own error text included).
    const QString& UltimoErro() const { return ultimoErro_; }

    // Replaces the contours with every stored contour of the mesh, each
    // closed and holding its points inside `extensao` (all when none is
    // given); a contour left without points is dropped. The last becomes
    // the selected one.
    void LeContornosBD(int malId, const std::optional<TExtensaoContornos>& extensao = {});
    // Replaces the stored contours of the mesh with the current ones, in one
    // transaction, with the same rule for their points.
    void SalvaContornosBD(int malId, const std::optional<TExtensaoContornos>& extensao = {}) const;
    // Per contour a count line, then "x<TAB>y" lines ("%14.8f", decimal point).
    // Failures are ignored.
    void SalvaArquivo(const QString& nomeArquivo) const;
    // Reads contours from a file through the program's one line reader
    // (TLinhaImportacao), asking "Remove os contornos existentes?" when some
    // exist. A field that does not read raises the format message
    // (TextoFormatoIncorreto) of the line of the contour's header; a decimal
    // comma the reader's refusal (EVirgulaDecimal) of its own line.
    void LeArquivo(const QString& nomeArquivo);

private:
    QString ultimoErro_;
};

} // namespace meshview
