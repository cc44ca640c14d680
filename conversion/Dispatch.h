#pragma once

#include <span>

#include "ForwardKernels.h"
#include "HexKernels.h"
#include "Utf8Kernels.h"
#include "Utf8ToPageKernels.h"

// The one place that picks kernels: a table of every family's kernels for each instruction set,
// and the processor asked once which of them it runs.
namespace dispatch {

struct Target {
    const char* name;  // "plain", "sse2", "avx2", "avx512"
    // The code page's text to UTF-8 and back.
    forward::Kernel forward;
    backward::Kernel backward;
    // UTF-16 to UTF-8 and back.
    utf8_kernels::EncodeKernel encode;
    utf8_kernels::DecodeKernel decode;
    // What the whole-string routines size their results by; null where a measure costs more than
    // trimming the result afterwards.
    forward::Measure formsLength;
    utf8_kernels::FormBytesKernel formBytes;
    utf8_kernels::StartsKernel starts;
    // The hex dump's digits.
    hex::Kernel digits;
};

// Every table built for this processor family, plain first, each faster than the one before.
std::span<const Target> Targets();

// Whether this processor has every instruction a table's kernels use.
bool RunsHere(const Target& target);

// The table by name, or null when there is none or this processor cannot run it: what the tests
// run each table by.
const Target* Find(const char* name);

// The last table this processor runs, picked at its first use, or the one the environment's
// TARNIX_TARGET names.
const Target& Chosen();

}  // namespace dispatch
