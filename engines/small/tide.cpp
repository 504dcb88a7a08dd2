// Astronomical tidal routines shared by the tide engines and the hydrodynamic engine.
