// Gridding of an x, y, value text file into a grid file through the map
// automation object, for the windows: the method code's settings
// (ParametrosGrade.h) handed to the connected map program, and the offer of
// the fast linear triangulation when a slow method meets a large grid.
//
// Without a window (`TJanelaGrade` empty) it asks nothing and raises every
// failure; with one it asks its question and shows its errors there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ParametrosGrade.h"

class TAppSurfer;

// What a window offers the routine. Empty members: nothing is asked, failures are raised.
struct TJanelaGrade {
    // Yes/No question; true for Yes. Empty: the method is never changed.
    std::function<bool(const std::string&)> confirma;
    // Releases and restores the window-update lock around the question and on errors.
    std::function<void()> liberaTravamento;
    std::function<void()> travaJanela;
    // Error box of a failed gridding, after which the routine ends silently
    // (`corvane::EAbort`-like `GradeAbortada`). Empty: the failure is raised.
    std::function<void(const std::string&)> mostraErro;
};

// The silent end after a gridding error that the window has shown.
struct GradeAbortada : std::exception {
    const char* what() const noexcept override { return "Operation aborted"; }
};

// Grids the data file. `metodo` may become 2 when the user takes the offer.
// Throws std::runtime_error "Dados inadequados após a filtragem. " for a
// constant field and the map program's failures (or GradeAbortada after
// showing them, see TJanelaGrade).
void GeraGrade(const TJanelaGrade& janela, TAppSurfer& surfer, int32_t& metodo, const TParamGrade& p);
