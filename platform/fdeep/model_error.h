#pragma once

#include <stdexcept>
#include <string>

namespace fdeep {

// The one failure the evaluator reports: a model text it cannot read or verify, or a
// prediction asked with inputs that do not fit the model. Callers catch it where a model
// is loaded or evaluated; nothing else in the evaluator throws.
class model_error : public std::runtime_error {
public:
    explicit model_error(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace fdeep
