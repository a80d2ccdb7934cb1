/*
 * Times the network evaluator on made-up models, without any file or game state. The models are
 * written as text by model_writer and read back by read_model_from_string, the same loader a
 * stored model goes through. Two benchmarks do this once before their timed loop and measure
 * prediction alone; the last one times the loading itself.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "fdeep/fdeep.h"
#include "fdeep/model_writer.h"

namespace {

// A network of the embedded shapes with arbitrary but fixed weights.
fdeep::model makeModel(std::size_t inputs, std::size_t hidden) {
    using Act = fdeep::dense_layer::activation;
    // The kernel starts empty and is filled below with inputs * hidden weights, 260 * 83 = 21580
    // for the play shape.
    fdeep::model_writer::layer l1{hidden, Act::sigmoid, {}, fdeep::float_vec(hidden, 0.1f)};
    // The sine keeps the weights within 0.05 of zero, varied yet the same at each run, so that
    // timings can be compared.
    for (std::size_t i = 0; i < inputs * hidden; ++i) l1.kernel.push_back(0.05f * std::sin(static_cast<float>(i)));
    fdeep::model_writer::layer l2{1, Act::sigmoid, fdeep::float_vec(hidden, 0.2f), {-0.1f}};
    return fdeep::read_model_from_string(fdeep::model_writer::write(inputs, {l1, l2}), true,
                                         [](const std::string&) {}, 0.0001f);
}

fdeep::tensor5 oneHotInput(std::size_t n) {
    fdeep::float_vec x(n, 0.0f);
    // Sets every fifth entry, starting at 0: 52 ones among 260 inputs, 21 among 104.
    for (std::size_t i = 0; i < n; i += 5) x[i] = 1.0f;
    return fdeep::tensor5(fdeep::shape5(1, 1, 1, 1, n), x);
}

// One score as the network players take it: predict, show as text, parse back.
void BM_PlayModelScore(benchmark::State& state) {
    const fdeep::model m = makeModel(260, 83);
    const fdeep::tensor5 input = oneHotInput(260);
    for (auto _ : state) {
        std::string text = fdeep::show_tensor5s(m.predict({input}));
        // The brackets must go before atof, which would return 0 for text that starts with one.
        // The cast then cuts off the rest: 0.53217 becomes 5321.
        std::erase(text, '[');
        std::erase(text, ']');
        benchmark::DoNotOptimize(static_cast<long>(std::atof(text.c_str()) * 10000.0));
    }
}
BENCHMARK(BM_PlayModelScore);

// A full pass decision evaluates the pass model once per three-card subset of 13.
void BM_PassModel286(benchmark::State& state) {
    const fdeep::model m = makeModel(104, 35);
    const fdeep::tensor5 input = oneHotInput(104);
    // One timed iteration is all 286 predictions (13 * 12 * 11 / 6), so the reported time is that
    // of a whole decision.
    for (auto _ : state)
        for (int i = 0; i < 286; ++i) benchmark::DoNotOptimize(m.predict({input}));
}
BENCHMARK(BM_PassModel286);

void BM_LoadPlayModel(benchmark::State& state) {
    using Act = fdeep::dense_layer::activation;
    // Written once, outside the timed loop, so only the reading is measured.
    const std::string text = fdeep::model_writer::write(
        260, {{83, Act::sigmoid, fdeep::float_vec(260 * 83, 0.01f), fdeep::float_vec(83, 0.0f)},
              {1, Act::sigmoid, fdeep::float_vec(83, 0.01f), {0.0f}}});
    state.counters["text_chars"] = static_cast<double>(text.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(fdeep::read_model_from_string(text, true, [](const std::string&) {}, 0.0001f));
}
BENCHMARK(BM_LoadPlayModel);

}  // namespace
