// A caller of the sparse library for tests and benchmarks: owns the factor
// and Krylov work arrays, factors once and serves the GMRES requests.
#ifndef CORVANE_TESTS_SPARSE_ILUT_GMRES_H
#define CORVANE_TESTS_SPARSE_ILUT_GMRES_H

#include "model_problems.h"
#include "sparse/sparse.h"

#include <array>
#include <vector>

namespace corvane::sparse::testing {

// Call factor before a solve that uses the preconditioner, and with the same matrix size. Both
// share w as work space, but the factors live in alu, jlu and ju, so solve may overwrite w and can
// be repeated on one factorisation.
struct IlutGmres {
    std::vector<double> alu, w;
    std::vector<int32_t> jlu, ju, jw;
    std::array<int32_t, 16> ipar{};
    std::array<double, 16> fpar{};
    // Indexed by the request code 1 to 6; slot 0 stays unused.
    std::array<int32_t, 7> requests{}; // how often each request was made

    int32_t factor(const Csr& m, int32_t lfil, double droptol, int32_t capacityPerRow = 60)
    {
        // Room for the factor entries plus n + 2 more: n = 49 at 60 per row gives 2940 + 51 =
        // 2991.
        const int32_t iwk = capacityPerRow * m.n + m.n + 2;
        alu.assign(iwk, 0.0);
        jlu.assign(iwk, 0);
        ju.assign(m.n, 0);
        jw.assign(2 * m.n, 0);
        w.assign(m.n + 1, 0.0);
        int32_t ierr = 99;
        ILUT(m.n, m.a.data(), m.ja.data(), m.ia.data(), lfil, droptol, alu.data(), jlu.data(), ju.data(), iwk, w.data(),
             jw.data(), &ierr);
        return ierr;
    }

    // Runs GMRES to its end; returns the end code. side: 0 none, 1 left, 2 right.
    int32_t solve(const Csr& m, const std::vector<double>& b, std::vector<double>& x, double rtol, int32_t kdim = 10,
                  int32_t maxProducts = 0, int32_t side = 2, int32_t test = 2)
    {
        const size_t need = static_cast<size_t>(gmres_work_size(m.n, kdim));
        // Grows after factor has left w at n + 1 entries; a larger array from an earlier solve is
        // kept.
        if (w.size() < need)
            w.assign(need, 0.0);
        ipar.fill(0);
        fpar.fill(0.0);
        requests.fill(0);
        ipar[1] = side;
        ipar[2] = test;
        ipar[3] = static_cast<int32_t>(w.size());
        ipar[4] = kdim;
        ipar[5] = maxProducts;
        fpar[0] = rtol;
        fpar[1] = 0.0;
        // GMRES works by reverse communication: it returns whenever it needs an operation, which
        // is carried out here on slices of w before it is called again. The arrays must stay
        // untouched between calls, as they carry its state.
        for (;;) {
            GMRES(m.n, b.data(), x.data(), ipar.data(), fpar.data(), w.data());
            const int32_t r = ipar[0];
            if (r <= 0 || r > 6)
                return r;
            ++requests[r];
            // ipar[7] and ipar[8] give 1-based positions in w, hence the - 1.
            const double* in = &w[ipar[7] - 1];
            double* out = &w[ipar[8] - 1];
            if (r == 1)
                AMUX(m.n, in, out, m.a.data(), m.ja.data(), m.ia.data());
            else if (r == 2)
                ATMUX(m.n, in, out, m.a.data(), m.ja.data(), m.ia.data());
            else if (r == 3 || r == 5)
                LUSOL(m.n, in, out, alu.data(), jlu.data(), ju.data());
            else
                LUTSOL(m.n, in, out, alu.data(), jlu.data(), ju.data());
        }
    }
};

} // namespace corvane::sparse::testing

#endif
