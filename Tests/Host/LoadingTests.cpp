#include "Platform/Core/AddInMgr.h"
#include "Platform/Core/PythonTextCommandInfo.h"
#include "Platform/Core/TextCommandInterpreter.h"
#include "Platform/Core/UnitTest.h"
#include "Platform/Design/Designs.h"
#include "Platform/Framework/CommandDefinition.h"
#include "Platform/Framework/SelectionSession.h"
#include "Platform/Framework/SessionMgr.h"
#include "Tests/Host/Process.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

namespace Kv::Test {
namespace {

std::vector<std::size_t> registrationCounts()
{
    return {Ks::InterfaceRegister::all().size(),
            Ks::TextCommand::all().size(),
            Ks::PythonTextCommandInfo::all().size(),
            Ks::TextCommandSubjectArea::all().size(),
            AdornedSelectionSessionFactoryBase::all().size(),
            Ks::UnitTest::all().size()};
}

TEST(Loading, TheLibraryReallyLeavesTheProcessAndCanComeBack)
{
    const auto before = registrationCounts();

    for (const bool asksForAddIn : {true, true, false}) {
        void* library = dlopen(KV_ADD_IN, RTLD_NOW);
        ASSERT_NE(library, nullptr) << dlerror();
        EXPECT_NE(Ks::TextCommand::find(L"Debug.checkRequestsLeakStatus"), nullptr);
        if (asksForAddIn) {
            const auto getAddIn = reinterpret_cast<Ks::IAddIn* (*)()>(dlsym(library, "GetIAddIn"));
            ASSERT_NE(getAddIn, nullptr);
            EXPECT_EQ(getAddIn(), getAddIn());
            EXPECT_EQ(getAddIn()->getInterfaceId(), Ks::IUIAddIn::interfaceId());

            // Running this makes the library compile a regular expression, which must not pin it.
            EXPECT_EQ(Ks::TextCommandInterpreter::execute("Validation.Checksum v0 Face:1").message,
                      L"There is no design to validate.");
        }
        dlclose(library);

        EXPECT_FALSE(isInProcess(KV_ADD_IN));
        EXPECT_EQ(registrationCounts(), before);
        EXPECT_EQ(CommandDefinition::find(L"VisibilityToggleCmd"), nullptr);
    }
}

TEST(Loading, BothAddInsLeaveAfterACommandWasLeftRunning)
{
    for (int round = 0; round < 2; ++round) {
        {
            Ks::AddInMgr addIns;
            addIns.load(KV_ADD_IN);
            addIns.load(KV_SAMPLE_ADD_IN);
            const DocumentSession document(Ks::Comp::makeBuiltInDesign());
            for (const char* line : {"Sample.Start Extrude", "Sample.Start Path", "Commands.Select Body1/Edge1"})
                EXPECT_TRUE(Ks::TextCommandInterpreter::execute(line).succeeded()) << line;
        }
        EXPECT_FALSE(isInProcess(KV_SAMPLE_ADD_IN));
        EXPECT_FALSE(isInProcess(KV_ADD_IN));
    }
}

TEST(Loading, ALibraryWithoutEntryPointIsRefusedByName)
{
    EXPECT_THAT([] { Ks::AddInMgr().load("libm.so.6"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("libm.so.6 is not an add-in")));
}

} // namespace
} // namespace Kv::Test
