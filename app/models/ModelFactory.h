// How a worker thread builds its model: the model class registers a function
// from the thread's build arguments to a new model (the program body does it
// at start-up; a test registers a stand-in). One registration per thread kind,
// told apart by Tag.
#pragma once

#include "DatabaseError.h"

#include <functional>
#include <memory>
#include <mutex>

template <class Tag, class Model, class Args>
class ModelFactory {
public:
    using Function = std::function<std::unique_ptr<Model>(const Args&)>;

    static void define(Function f)
    {
        std::lock_guard lock(mutex());
        function() = std::move(f);
    }

    static bool defined()
    {
        std::lock_guard lock(mutex());
        return static_cast<bool>(function());
    }

    // Raises when no model class has registered.
    static std::unique_ptr<Model> build(const Args& args)
    {
        Function f;
        {
            std::lock_guard lock(mutex());
            f = function();
        }
        if (!f)
            throw corvane::ComponentError(QStringLiteral("O modelo pedido não está disponível nesta instalação."));
        return f(args);
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static Function& function()
    {
        static Function f;
        return f;
    }
};
