// Sparse linear algebra: compressed sparse rows, incomplete LU, Krylov solvers.
