// The scripted answers behind the curve and surface kind doubles: each query
// a double forwards is known by a name ("Center", At("Knot", 2)), answers
// what the test set for that name with the code set with it, and is
// recorded in `asked`. A query whose name is unset writes nothing and
// answers kDataReturnCode_Failed, so a double that a test leaves alone has
// every getter failing:
//
//   test::EllipseDouble ellipse;
//   ellipse.answers.Set("Center", {1, 2, 3});                     // writes 1, 2, 3; answers 0
//   ellipse.answers.Set("EllipticRatio", {0.5}, kDataReturnCode_Failed);  // writes 0.5; answers 1
//   ellipse.answers.SetObjects<ICurveData*>("BaseCurve", &base);  // pointers and objects
#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "zel/data/DataReturnCodeEnum.h"

// One line per forwarded query.
#define ZEL_TEST_ANSWER_TRIPLE(Name)                                              \
    DataReturnCodeEnum Name(double& x, double& y, double& z) const override       \
    {                                                                             \
        return answers.Read(#Name, x, y, z);                                      \
    }
#define ZEL_TEST_ANSWER_VALUE(Name, Type)                                         \
    DataReturnCodeEnum Name(Type& value) const override                           \
    {                                                                             \
        return answers.Read(#Name, value);                                        \
    }
#define ZEL_TEST_ANSWER_OBJECT(Name, Type)                                        \
    DataReturnCodeEnum Name(Type& object) const override                          \
    {                                                                             \
        return answers.ReadObjects(#Name, object);                                \
    }

namespace Zel::test {

inline std::string At(const char* name, long long i)
{
    return std::string(name) + "[" + std::to_string(i) + "]";
}

inline std::string At(const char* name, long long i, long long j)
{
    return std::string(name) + "[" + std::to_string(i) + "," + std::to_string(j) + "]";
}

class DataAnswers {
public:
    // Numbers, flags and counts, written in order to the out-parameters (as
    // many as given: Set(name, {}, code) writes nothing and answers code).
    void Set(const std::string& name, std::vector<double> values, DataReturnCodeEnum code = kDataReturnCode_Ok)
    {
        m_answers[name] = {std::move(values), {}, code};
    }
    // Pointers and value objects (a Transf, a Matrix3d), one per out-parameter.
    template <class... T>
    void SetObjects(const std::string& name, T... objects)
    {
        m_answers[name] = {{}, {std::any(std::move(objects))...}, kDataReturnCode_Ok};
    }

    bool Has(const std::string& name) const { return m_answers.count(name) != 0; }

    template <class... Out>
    DataReturnCodeEnum Read(const std::string& name, Out&... out) const
    {
        const Answer* answer = Find(name);
        if (answer == nullptr) {
            return kDataReturnCode_Failed;
        }
        size_t i = 0;
        (WriteNumber(answer->values, i++, out), ...);
        return answer->code;
    }

    template <class... Out>
    DataReturnCodeEnum ReadObjects(const std::string& name, Out&... out) const
    {
        const Answer* answer = Find(name);
        if (answer == nullptr) {
            return kDataReturnCode_Failed;
        }
        size_t i = 0;
        (WriteObject(answer->objects, i++, out), ...);
        return answer->code;
    }

    // Every name read, in order.
    mutable std::vector<std::string> asked;

private:
    struct Answer {
        std::vector<double> values;
        std::vector<std::any> objects;
        DataReturnCodeEnum code;
    };

    const Answer* Find(const std::string& name) const
    {
        asked.push_back(name);
        const auto found = m_answers.find(name);
        return found == m_answers.end() ? nullptr : &found->second;
    }

    template <class Out>
    static void WriteNumber(const std::vector<double>& values, size_t i, Out& out)
    {
        if (i < values.size()) {
            out = static_cast<Out>(values[i]);
        }
    }

    template <class Out>
    static void WriteObject(const std::vector<std::any>& objects, size_t i, Out& out)
    {
        if (i < objects.size()) {
            out = std::any_cast<Out>(objects[i]);
        }
    }

    std::map<std::string, Answer> m_answers;
};

}  // namespace Zel::test
