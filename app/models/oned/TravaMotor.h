// One run at a time per engine library that keeps module state between
// calls: a run takes its library's lock when it starts and gives it back when
// the library's working arrays are released, so a second run (a coupled 2DH
// run beside a standalone one) is refused instead of sharing the state.
#pragma once

#include <memory>
#include <string>

class TravaMotor {
public:
    // The lock of `biblioteca`, or null when another run holds it.
    static std::unique_ptr<TravaMotor> Adquire(const std::string& biblioteca);
    ~TravaMotor();
    TravaMotor(const TravaMotor&) = delete;
    TravaMotor& operator=(const TravaMotor&) = delete;

private:
    explicit TravaMotor(std::string biblioteca) : fBiblioteca(std::move(biblioteca)) {}
    std::string fBiblioteca;
};
