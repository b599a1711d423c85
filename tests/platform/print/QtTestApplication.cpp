#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Fonts, the PDF engine and the print dialog need an application object; one lives for the whole
// test program.
class QtApplicationEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        if (QApplication::instance() == nullptr)
            application_ = new QApplication(argc_, argv_);
    }
    void TearDown() override {
        delete application_;
        application_ = nullptr;
    }

  private:
    int argc_ = 1;
    char name_[16] = "print_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication* application_ = nullptr;
};

const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
