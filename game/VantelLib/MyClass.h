#pragma once
// The pattern every class of the library follows: a class record of defaults, instances
// with a random id.
#include <memory>
#include <string>

namespace VantelLib {

class MyClass {
public:
    static constexpr int classId = 0;  // the class record's id; instances get their own
    int id = classId;

    // Arguments are accepted and ignored.
    template <typename... Args>
    static std::shared_ptr<MyClass> create(Args&&...) {
        auto m = std::make_shared<MyClass>();
        m->construct();
        return m;
    }
    std::string toString() const { return "MyClass Instance: " + std::to_string(id); }

private:
    void construct();
};

}  // namespace VantelLib
