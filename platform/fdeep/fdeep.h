#pragma once

// Our evaluator for the small dense networks the computer players embed as JSON text:
// read a model text, evaluate it on one input tensor, and show tensors as text.
#include "fdeep/model.h"
#include "fdeep/model_error.h"
#include "fdeep/model_reader.h"
#include "fdeep/shape5.h"
#include "fdeep/tensor5.h"
