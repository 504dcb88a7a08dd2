/*
 * Keeps the names of the libraries in use in one process-wide set behind a mutex: a refused
 * insertion means the name is held, and the destructor erases it.
 */
#include "TravaMotor.h"

#include <mutex>
#include <set>

namespace {

std::mutex& guarda()
{
    static std::mutex m;
    return m;
}

std::set<std::string>& emUso()
{
    static std::set<std::string> s;
    return s;
}

} // namespace

std::unique_ptr<TravaMotor> TravaMotor::Adquire(const std::string& biblioteca)
{
    std::lock_guard<std::mutex> lock(guarda());
    if (!emUso().insert(biblioteca).second)
        return nullptr;
    return std::unique_ptr<TravaMotor>(new TravaMotor(biblioteca));
}

TravaMotor::~TravaMotor()
{
    std::lock_guard<std::mutex> lock(guarda());
    emUso().erase(fBiblioteca);
}
