#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "fdeep/dense_layer.h"

// A network with one hidden layer and one output unit, trained with Adam on mini-batches:
// binary cross-entropy for a sigmoid output, squared error for a linear or relu output.
class Mlp {
public:
    using Act = fdeep::dense_layer::activation;

    struct Sample {
        std::vector<float> x;
        float y = 0.0f;
    };

    Mlp(std::size_t inputs, std::size_t hidden, Act hiddenAct, Act outputAct, std::mt19937& rng);

    // One pass over the samples in a random order; returns the mean loss of the pass.
    double trainEpoch(const std::vector<Sample>& samples, std::size_t batchSize, float learningRate,
                      std::mt19937& rng);
    double meanLoss(const std::vector<Sample>& samples) const;
    float predict(const std::vector<float>& x) const;

    // The model text the game embeds.
    std::string toModelText() const;

private:
    Eigen::MatrixXf forwardHidden(const Eigen::MatrixXf& x, Eigen::MatrixXf& z1) const;
    Eigen::RowVectorXf forwardOutput(const Eigen::MatrixXf& h, Eigen::RowVectorXf& z2) const;
    double loss(const Eigen::RowVectorXf& out, const Eigen::RowVectorXf& y) const;

    struct Adam {
        Eigen::MatrixXf m, v;
        void init(Eigen::Index rows, Eigen::Index cols);
    };
    void adamStep(Eigen::MatrixXf& param, const Eigen::MatrixXf& grad, Adam& state, float lr);

    std::size_t inputs_, hidden_;
    Act hiddenAct_, outputAct_;
    Eigen::MatrixXf w1_;  // hidden x inputs
    Eigen::MatrixXf b1_;  // hidden x 1
    Eigen::MatrixXf w2_;  // 1 x hidden
    Eigen::MatrixXf b2_;  // 1 x 1
    Adam aw1_, ab1_, aw2_, ab2_;
    long step_ = 0;
};
