#pragma once
// "Is this component a T?" without comparing type names.
//
// libstdc++ compares two type_infos by name (strcmp) whenever they are not the same object, so
// every dynamic_cast or typeid test that fails pays a string compare, and the frame asks such
// questions thousands of times (GetComponent on every node a pointer ray passes, every lookup of a
// sibling component). The answers depend only on the component's dynamic type: each dynamic type
// of an attached component is given a small number once, and each T keeps one answer per number,
// worked out by a real dynamic_cast the first time it is asked. Answers are facts of the program's
// types, the same in every world, so they live with the types rather than in a world; they are
// atomics only so that worlds on other threads never race on them (each answer is written with the
// same value by whoever asks first).
#include <atomic>
#include <cstdint>
#include <typeinfo>

namespace engine::detail {

// Dynamic types numbered; past this many, type tests fall back to dynamic_cast.
constexpr int kMaxComponentTypes = 1024;

// The number of a dynamic type, given on first sight; -1 once the numbers run out. Two type_info
// objects of one type (possible across shared libraries) get two numbers, which stays correct.
int ComponentTypeNumber(const std::type_info& type);

// Per T and type number: 0 not asked yet, 1 is a T, 2 is not.
template <typename T> inline std::atomic<std::int8_t> s_isA[kMaxComponentTypes];

} // namespace engine::detail
