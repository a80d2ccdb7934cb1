// Trains the eight networks the network seats use and writes their model texts, which the
// build compiles into the game. Decisions come from deals played in memory by the game's
// own seats (see DealRecorder); the run is reproducible from its seed.
//
//   train-models [--deals N] [--seed S] [--epochs E] [--teacher-iterations I] [--evaluate N] [--out DIR]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Common/Operations.h"
#include "DealRecorder.h"
#include "Evaluator.h"
#include "app/Settings.h"
#include "cards/PlayoutRandom.h"
#include "cards/Shuffler.h"
#include "engine/storage/KeyValueStore.h"
#include "fdeep/fdeep.h"

namespace {

// Zero has a meaning for two of these: no deals skips training, and an evaluate count of zero
// skips evaluation.
struct Options {
    int deals = 400;
    std::uint32_t seed = 20261229;
    int epochs = 12;
    int teacherIterations = 60;
    int evaluate = 0;
    std::string out = HEARTS_MODEL_DIR;
};

bool parse(int argc, char** argv, Options& o) {
    // Flags are read in pairs, so a last flag without a value never enters the loop; the parity
    // test in the return statement rejects it. With the program name counted, one complete pair
    // gives argc 3, which is odd, and a lone flag gives 2.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--deals") o.deals = std::atoi(value.c_str());
        else if (key == "--seed") o.seed = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        else if (key == "--epochs") o.epochs = std::atoi(value.c_str());
        else if (key == "--teacher-iterations") o.teacherIterations = std::atoi(value.c_str());
        else if (key == "--evaluate") o.evaluate = std::atoi(value.c_str());
        else if (key == "--out") o.out = value;
        else return false;
    }
    return argc % 2 == 1 && o.deals >= 0 && o.epochs > 0 && o.teacherIterations > 0 && o.evaluate >= 0;
}

struct Shape {
    std::size_t inputs, hidden;
    Mlp::Act hiddenAct, outputAct;
};

// The input width has to equal the length of the sample vectors recorded for that index, since the
// first weight matrix is hidden x inputs. The output activation also selects the loss: the sigmoid
// shapes train on cross-entropy, the linear and relu ones on squared error.
Shape shapeOf(int index) {
    using A = Mlp::Act;
    switch (index) {
    case EmbeddedModels::Pass:
    case EmbeddedModels::MoonShotPass: return {104, 35, A::sigmoid, A::sigmoid};
    case EmbeddedModels::MoonShotCheck:
    case EmbeddedModels::MoonShotCheckNew: return {52, 13, A::relu, A::linear};
    case EmbeddedModels::DefendCheck: return {260, 83, A::relu, A::relu};
    default: return {260, 83, A::sigmoid, A::sigmoid};
    }
}

// The model text must read back through the game's evaluator and give the trainer's outputs.
bool readsBack(const std::string& text, const Mlp& net, const std::vector<Mlp::Sample>& samples) {
    try {
        const fdeep::model m = fdeep::read_model_from_string(text, true, [](const std::string&) {}, 0.0001f);
        // At most 20 samples are compared, each within an absolute 1e-4. With no samples, the
        // check only shows that the text parses.
        for (std::size_t i = 0; i < samples.size() && i < 20; ++i) {
            const auto& x = samples[i].x;
            const float got = m.predict({fdeep::tensor5(fdeep::shape5(1, 1, 1, 1, x.size()), x)})[0].get(0);
            if (std::abs(got - net.predict(x)) > 1e-4f) return false;
        }
        return true;
    } catch (const fdeep::model_error& e) {
        std::cerr << e.what() << "\n";
        return false;
    }
}

bool write(const std::string& path, const std::string& text) {
    std::error_code error;
    // The error code overload reports failure without throwing. The code is not examined because a
    // missing directory makes the open below fail, and that is reported.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // stream state tested next.
    out.close();
    if (!out) std::cerr << "cannot write " << path << "\n";
    return static_cast<bool>(out);
}

// Plays the deals, fits the eight networks and writes their texts; false when a text could
// not be written or does not read back.
bool train(const Options& o, std::ostream& log) {
    const auto start = std::chrono::steady_clock::now();
    DealRecorder recorder(o.seed, o.teacherIterations);
    DealRecorder::Samples samples;
    // Even deals pass -1 and odd deals cycle through 0 to 3: deals 1, 3, 5 and 7 pass 0, 1, 2 and
    // 3, and deal 9 starts again at 0.
    for (int d = 0; d < o.deals; ++d) recorder.playDeal(d % 2 == 0 ? -1 : (d / 2) % 4, samples);
    const double played = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    log << "played " << o.deals << " deals in " << played << " s, " << recorder.moonShots() << " moon shots\n";

    // One generator serves the shuffles, the constructors and the epochs of every network in turn.
    // Changing the shape, sample count or order of one network therefore changes the random
    // numbers all later ones get.
    std::mt19937 rng(o.seed);
    bool ok = true;
    for (int i = 0; i < EmbeddedModels::Count; ++i) {
        const Shape shape = shapeOf(i);
        std::vector<Mlp::Sample>& data = samples[static_cast<std::size_t>(i)];
        std::shuffle(data.begin(), data.end(), rng);
        // The first tenth after the shuffle is held out, rounded down: 57 samples give 5 for
        // validation and 52 for training, and fewer than ten give an empty validation set.
        const std::size_t held = data.size() / 10;
        const std::vector<Mlp::Sample> validation(data.begin(), data.begin() + static_cast<long>(held));
        const std::vector<Mlp::Sample> training(data.begin() + static_cast<long>(held), data.end());
        Mlp net(shape.inputs, shape.hidden, shape.hiddenAct, shape.outputAct, rng);
        double loss = 0.0;
        for (int e = 0; e < o.epochs; ++e) loss = net.trainEpoch(training, 64, 0.001f, rng);
        // This sums the targets, so it is a count only where they are 0 or 1.
        double positives = 0;
        for (const auto& s : data) positives += s.y;
        log << EmbeddedModels::name(i) << ": " << data.size() << " samples (" << positives << " positive), loss "
            << loss << ", validation loss " << net.meanLoss(validation) << "\n";
        const std::string text = net.toModelText();
        // A text that fails here is not written, so any earlier file of that name stays, and the
        // loop goes on to the next network.
        if (!readsBack(text, net, data)) {
            log << EmbeddedModels::name(i) << ": the written text does not read back\n";
            ok = false;
            continue;
        }
        // The write stands left of && so that it still happens after an earlier network has
        // failed.
        ok = write(o.out + "/" + EmbeddedModels::name(i) + ".json", text) && ok;
    }
    return ok;
}

// The model is read from the output directory, not handed over from training, so this also works
// with --deals 0 on texts from an earlier run. Only the DefaultPlay network is evaluated.
bool evaluate(const Options& o, std::ostream& log) {
    const std::string path = o.out + "/" + EmbeddedModels::name(EmbeddedModels::DefaultPlay) + ".json";
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        const fdeep::model model = fdeep::read_model_from_string(text, true, [](const std::string&) {}, 0.0001f);
        // The seed is one higher than the one given to the recorder, so the evaluation does not
        // start from the training seed.
        log << Evaluator::describe(Evaluator::run(model, o.evaluate, o.seed + 1), o.evaluate);
        return true;
    } catch (const fdeep::model_error& e) {
        log << path << ": " << e.what() << "\n";
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: train-models [--deals N] [--seed S] [--epochs E] [--teacher-iterations I] [--evaluate N] "
                     "[--out DIR]\n";
        return 2;
    }
    // A private profile: the trainer must never touch the player's stored settings.
    eng::KeyValueStore::openInMemory();
    settings = new Settings();
    Operations::setRandomSeed(o.seed);
    std::mt19937 seeds(o.seed);
    // The lambda holds a reference to a local of main, so the seed source must not be called once
    // main has returned.
    Shuffler::setSeedSource([&seeds] { return static_cast<std::uint32_t>(seeds()); });
    std::srand(o.seed);
    PlayoutRandom::seed(o.seed);

    std::ostringstream log;
    log << "seed " << o.seed << ", deals " << o.deals << ", epochs " << o.epochs << ", teacher iterations "
        << o.teacherIterations << "\n";
    bool ok = o.deals == 0 || train(o, log);
    // evaluate comes first in the expression so that it runs even if training reported a failure.
    // It must follow train, whose files it reads.
    if (o.evaluate > 0) ok = evaluate(o, log) && ok;
    std::cout << log.str();
    // An evaluation-only run leaves the existing training.txt alone. The exit code is 0 for
    // success, 1 for a failed step and 2 for bad arguments.
    if (o.deals > 0) ok = write(o.out + "/training.txt", log.str()) && ok;
    return ok ? 0 : 1;
}
