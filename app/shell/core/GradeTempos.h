// The times t0, t0 + dt, t0 + 2 dt, ... of a list up to a last time, counted
// once before any is made: a list that walks its times until one passes the
// last would never end where a step of dt cannot move the time (1e300 + 1 is
// 1e300) or the span holds more steps than any list can show.
#pragma once

// The most times a list of times (a window's choice, a file's rows) holds; a
// start, interval and last time that would make more are refused.
inline constexpr int kMaxTemposListados = 1000000;

// Time k of the list: t0 + k dt, the start itself for k = 0 (also when dt is
// infinite).
double TempoDaGrade(double t0, double dt, long long k);

// The number of k >= 0 whose TempoDaGrade(t0, dt, k) is at or before
// `limite`; maximo + 1 when more than maximo (a start of minus infinity, an
// infinite last time, a step lost in the times' rounding). 0 when dt is not
// positive, the start lies after `limite` or either is not a number. Found
// by halving the range of k (the times grow with k), never by walking it.
long long ContaTempos(double t0, double limite, double dt, long long maximo = kMaxTemposListados);

// Whether each of the first n times of the list lies after the one before:
// a step of dt that the times' rounding loses repeats a time.
bool TemposSeparados(double t0, double dt, long long n);
