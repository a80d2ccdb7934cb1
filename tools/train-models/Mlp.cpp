/*
 * Trains a small network with one hidden layer and a single output, and turns it into model text.
 * Samples are stacked as matrix columns, so a whole batch passes through both layers in one
 * product each. Training runs forward, adds up the loss, carries the error back through the same
 * matrices and then moves all four parameter blocks with Adam. The forward functions hand back the
 * values from before the activation because the backward pass needs them. Loss measurement and
 * prediction share the forward path and change nothing.
 */
#include "Mlp.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "fdeep/model_writer.h"

namespace {

Eigen::MatrixXf activate(const Eigen::MatrixXf& z, Mlp::Act act) {
    switch (act) {
    case Mlp::Act::relu: return z.cwiseMax(0.0f);
    case Mlp::Act::sigmoid: return z.unaryExpr([](float v) { return 1.0f / (1.0f + std::exp(-v)); });
    case Mlp::Act::linear: break;
    }
    return z;
}

// Derivative of the activation, from its input z and output a.
Eigen::MatrixXf derivative(const Eigen::MatrixXf& z, const Eigen::MatrixXf& a, Mlp::Act act) {
    switch (act) {
    // The slope at exactly zero counts as 0, so a unit resting there gets no gradient.
    case Mlp::Act::relu: return z.unaryExpr([](float v) { return v > 0.0f ? 1.0f : 0.0f; });
    // Uses the output already computed instead of another exponential: an output of 0.8 has slope
    // 0.8 * 0.2 = 0.16.
    case Mlp::Act::sigmoid: return a.cwiseProduct((1.0f - a.array()).matrix());
    case Mlp::Act::linear: break;
    }
    return Eigen::MatrixXf::Ones(z.rows(), z.cols());
}

// Copies samples order[begin] up to order[end - 1], one per column, with the targets in y in the
// same order. Each sample must hold at least inputs values, because the map reads its memory
// without checking the length.
Eigen::MatrixXf columns(const std::vector<Mlp::Sample>& samples, const std::vector<std::size_t>& order,
                        std::size_t begin, std::size_t end, std::size_t inputs, Eigen::RowVectorXf& y) {
    Eigen::MatrixXf x(static_cast<Eigen::Index>(inputs), static_cast<Eigen::Index>(end - begin));
    y.resize(static_cast<Eigen::Index>(end - begin));
    for (std::size_t k = begin; k < end; ++k) {
        const Mlp::Sample& s = samples[order[k]];
        x.col(static_cast<Eigen::Index>(k - begin)) =
            Eigen::Map<const Eigen::VectorXf>(s.x.data(), static_cast<Eigen::Index>(inputs));
        y(static_cast<Eigen::Index>(k - begin)) = s.y;
    }
    return x;
}

}  // namespace

// The running averages must have the shape of the parameter they serve, as they are combined
// element by element.
void Mlp::Adam::init(Eigen::Index rows, Eigen::Index cols) {
    m = Eigen::MatrixXf::Zero(rows, cols);
    v = Eigen::MatrixXf::Zero(rows, cols);
}

Mlp::Mlp(std::size_t inputs, std::size_t hidden, Act hiddenAct, Act outputAct, std::mt19937& rng)
    : inputs_(inputs), hidden_(hidden), hiddenAct_(hiddenAct), outputAct_(outputAct) {
    const auto n = static_cast<Eigen::Index>(inputs), h = static_cast<Eigen::Index>(hidden);
    // Glorot-uniform weights, as Keras starts a dense layer.
    auto glorot = [&rng](Eigen::Index rows, Eigen::Index cols) {
        std::uniform_real_distribution<float> d(-1.0f, 1.0f);
        // The more connections a layer has, the smaller its starting weights: 100 rows and 50
        // columns give a limit of sqrt(6 / 150) = 0.2.
        const float limit = std::sqrt(6.0f / static_cast<float>(rows + cols));
        Eigen::MatrixXf m(rows, cols);
        for (Eigen::Index c = 0; c < cols; ++c)
            for (Eigen::Index r = 0; r < rows; ++r) m(r, c) = d(rng) * limit;
        return m;
    };
    w1_ = glorot(h, n);
    // The small positive bias tips relu units towards their live side at the start.
    b1_ = Eigen::MatrixXf::Constant(h, 1, hiddenAct == Act::relu ? 0.01f : 0.0f);
    w2_ = glorot(1, h);
    // A relu output starts in its live range so that it can learn at all.
    b2_ = Eigen::MatrixXf::Constant(1, 1, outputAct == Act::relu ? 0.5f : 0.0f);
    aw1_.init(h, n);
    ab1_.init(h, 1);
    aw2_.init(1, h);
    ab2_.init(1, 1);
}

// Works on hidden x batch matrices, adding the same bias column to every sample. z1 is an output
// the caller must supply, even if it has no use for it.
Eigen::MatrixXf Mlp::forwardHidden(const Eigen::MatrixXf& x, Eigen::MatrixXf& z1) const {
    z1 = (w1_ * x).colwise() + b1_.col(0);
    return activate(z1, hiddenAct_);
}

Eigen::RowVectorXf Mlp::forwardOutput(const Eigen::MatrixXf& h, Eigen::RowVectorXf& z2) const {
    // A 1 x hidden row times a hidden x batch matrix leaves one number per sample.
    z2 = (w2_ * h).array() + b2_(0, 0);
    return activate(z2, outputAct_);
}

// Returns the sum over the batch; callers divide by the sample count. A sigmoid output is scored
// with cross-entropy, the others with squared error.
double Mlp::loss(const Eigen::RowVectorXf& out, const Eigen::RowVectorXf& y) const {
    double total = 0.0;
    for (Eigen::Index i = 0; i < out.size(); ++i) {
        const double p = out(i), t = y(i);
        if (outputAct_ == Act::sigmoid) {
            // Keeps both logarithms finite: a prediction of 0 for a target of 1 costs about 16.1
            // instead of infinity.
            const double q = std::clamp(p, 1e-7, 1.0 - 1e-7);
            total -= t * std::log(q) + (1.0 - t) * std::log(1.0 - q);
        } else {
            total += (p - t) * (p - t);
        }
    }
    return total;
}

// step_ must be at least 1, or c1 and c2 are zero. They make up for averages that start at zero:
// on step 1, m is 0.1 * grad and c1 is 0.1, which gives back grad itself, so each weight first
// moves by about lr whatever the size of its gradient.
void Mlp::adamStep(Eigen::MatrixXf& param, const Eigen::MatrixXf& grad, Adam& state, float lr) {
    constexpr float beta1 = 0.9f, beta2 = 0.999f, eps = 1e-7f;
    state.m = beta1 * state.m + (1.0f - beta1) * grad;
    state.v = beta2 * state.v + (1.0f - beta2) * grad.cwiseProduct(grad);
    const float c1 = 1.0f - std::pow(beta1, static_cast<float>(step_));
    const float c2 = 1.0f - std::pow(beta2, static_cast<float>(step_));
    param.array() -= lr * (state.m.array() / c1) / ((state.v.array() / c2).sqrt() + eps);
}

// Returns the mean loss seen along the way, each batch being scored before its own update, so it
// is not the loss of the final weights. batchSize must be above zero, or the loop never advances.
double Mlp::trainEpoch(const std::vector<Sample>& samples, std::size_t batchSize, float learningRate,
                       std::mt19937& rng) {
    std::vector<std::size_t> order(samples.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    double total = 0.0;
    for (std::size_t begin = 0; begin < order.size(); begin += batchSize) {
        const std::size_t end = std::min(order.size(), begin + batchSize);
        Eigen::RowVectorXf y;
        const Eigen::MatrixXf x = columns(samples, order, begin, end, inputs_, y);
        Eigen::MatrixXf z1;
        const Eigen::MatrixXf h = forwardHidden(x, z1);
        Eigen::RowVectorXf z2;
        const Eigen::RowVectorXf out = forwardOutput(h, z2);
        total += loss(out, y);

        // Uses the real batch size because the last batch may be short: 10 samples in batches of 4
        // run as 4, 4 and 2.
        const float scale = 1.0f / static_cast<float>(end - begin);
        // Cross-entropy through a sigmoid and squared error through a linear unit share the
        // gradient out - y; a relu output also passes only where it is live.
        Eigen::RowVectorXf dz2 = out - y;
        // The slope of (p - t)^2 is 2 * (p - t): for 0.8 against 0.5 the error of 0.3 becomes 0.6.
        // Cross-entropy has no such factor.
        if (outputAct_ != Act::sigmoid) dz2 *= 2.0f;
        if (outputAct_ == Act::relu) dz2 = dz2.cwiseProduct(derivative(z2, out, Act::relu));
        // The product with h transposed also sums over the samples, so scale turns the result into
        // a batch mean.
        const Eigen::MatrixXf gw2 = dz2 * h.transpose() * scale;
        const Eigen::MatrixXf gb2 = Eigen::MatrixXf::Constant(1, 1, dz2.sum() * scale);
        // Needs w2_ as it was in the forward pass, which is why every gradient is computed before
        // the first adamStep.
        const Eigen::MatrixXf dz1 = (w2_.transpose() * dz2).cwiseProduct(derivative(z1, h, hiddenAct_));
        const Eigen::MatrixXf gw1 = dz1 * x.transpose() * scale;
        const Eigen::MatrixXf gb1 = dz1.rowwise().sum() * scale;
        // Counted once per batch, since all four parameter blocks share the same step number.
        ++step_;
        adamStep(w1_, gw1, aw1_, learningRate);
        adamStep(b1_, gb1, ab1_, learningRate);
        adamStep(w2_, gw2, aw2_, learningRate);
        adamStep(b2_, gb2, ab2_, learningRate);
    }
    return samples.empty() ? 0.0 : total / static_cast<double>(samples.size());
}

// Runs all samples through in one matrix, so memory grows with the set. An empty set gives 0.
double Mlp::meanLoss(const std::vector<Sample>& samples) const {
    if (samples.empty()) return 0.0;
    std::vector<std::size_t> order(samples.size());
    std::iota(order.begin(), order.end(), 0);
    Eigen::RowVectorXf y;
    const Eigen::MatrixXf x = columns(samples, order, 0, samples.size(), inputs_, y);
    Eigen::MatrixXf z1;
    Eigen::RowVectorXf z2;
    return loss(forwardOutput(forwardHidden(x, z1), z2), y) / static_cast<double>(samples.size());
}

// Treats the input as a batch of one. x must hold at least inputs_ values, as its length is not
// checked.
float Mlp::predict(const std::vector<float>& x) const {
    const Eigen::MatrixXf col = Eigen::Map<const Eigen::VectorXf>(x.data(), static_cast<Eigen::Index>(inputs_));
    Eigen::MatrixXf z1;
    Eigen::RowVectorXf z2;
    return forwardOutput(forwardHidden(col, z1), z2)(0);
}

std::string Mlp::toModelText() const {
    // A column-major hidden x inputs matrix is already in the stored input-major order.
    fdeep::model_writer::layer hidden{hidden_, hiddenAct_, {w1_.data(), w1_.data() + w1_.size()},
                                      {b1_.data(), b1_.data() + b1_.size()}};
    // With a single output unit there is one weight per hidden unit, so the stored order is simply
    // theirs.
    fdeep::model_writer::layer output{1, outputAct_, {w2_.data(), w2_.data() + w2_.size()}, {b2_(0, 0)}};
    return fdeep::model_writer::write(inputs_, {hidden, output});
}
