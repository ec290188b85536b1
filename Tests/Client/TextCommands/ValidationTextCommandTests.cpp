/*
 * Runs Validation.Checksum against small designs and pins which refusal a faulty line gets, when
 * the hash stays or changes, and the exact text of the tolerant form. Most tests put a document in
 * place with open, add bodies or sketches to its root component and then run the line, so the
 * design has to be complete before the command is called. Lines that should succeed go through the
 * checksum helper and are compared as text, while refusals go through run, whose result carries a
 * code and a message.
 */
#include "Platform/Core/Strings.h"
#include "Tests/Support/Models.h"
#include "Tests/Support/SessionTest.h"

#include <set>

namespace Kv::Test {
namespace {

class Checksum : public SessionTest {
protected:
    static std::shared_ptr<BODY> block(double height)
    {
        return prismBody({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, height);
    }

    static std::string checksum(const std::string& parameters = "v0")
    {
        return replay("Validation.Checksum " + parameters);
    }
};

TEST_F(Checksum, RefusesALineForItsFirstProblem)
{
    const std::string badTolerance = "Parameter value for tolerance should be 'NotImportant' or a number ";
    const std::string badValue = "Parameter value for Values contains a non-number ";
    // One message per line: v0 Face Edge:x /Foo has a bare key, a bad tolerance and an undefined
    // flag, and the answer names the bare key. Undefined flags are gathered instead, hence
    // 'Foo,Bar'.
    const std::pair<std::string, std::string> cases[] = {
        {"/Tolerant", "Not enough parameters provided."},
        {"v0 Face Edge:x /Foo", "Parameter is not a key:value pair 'Face'."},
        {"v0 Body01/Face:1", "Parameter key references an invalid tag name 'Body01/Face'."},
        {"v0 Body1/Mood/Values:1", "Parameter key references an invalid tag name 'Mood'."},
        {"v0 Face:", badTolerance + "''."},
        {"v0 Face:notimportant", badTolerance + "'notimportant'."},
        {"v0 Face:1e999", badTolerance + "'1e999'."},
        {"v0 Face/Values:1,,2", badValue + "''."},
        {"v0 Face/Values:1,-1e999", badValue + "'-1e999'."},
        {"v0 Face/Values:NotImportant", badValue + "'NotImportant'."},
        {"v0 /Foo /MassProps /Bar", "Used undefined flag 'Foo,Bar'."},
    };
    for (const auto& [parameters, message] : cases) {
        const Ks::TextCommandResult result = run("Validation.Checksum " + parameters);
        EXPECT_EQ(result.code, 1) << parameters;
        EXPECT_EQ(Ks::ToHString(result.message), message);
    }

    // Trailing letters, a space before the number and tags for bodies such as Body12 are accepted,
    // and none of them alters the plain checksum.
    EXPECT_EQ(checksum(R"(v0 Face:12abc "Edge: 5" Body12/Area:NotImportant Body0/Position/Values:1,2,3)"), checksum());
}

TEST_F(Checksum, IsTheSameForTheSameModelAndChangesWithIt)
{
    const std::string builtIn = checksum();
    EXPECT_THAT(builtIn, testing::MatchesRegex("Checksum v0: [0-9a-f]{8}"));
    open(Ks::Comp::makeBuiltInDesign());
    EXPECT_EQ(checksum(), builtIn);

    const std::string withSketches = checksum("v0 /SketchProfile");
    // Sketch content enters the hash under /SketchProfile alone. The index needs a built-in design
    // with at least four sketches.
    rootComponent().sketches()[3]->addPoint({1, 2, 0});
    EXPECT_EQ(checksum(), builtIn);
    EXPECT_NE(checksum("v0 /SketchProfile"), withSketches);

    std::set<std::string> distinct = {builtIn, withSketches, checksum("v0 /massprops")};
    // Height and shift vary one at a time, so shape and placement must each reach the hash, even
    // for 0.001. Three answers above plus three here make the six.
    for (const auto& [height, shift] : {std::pair(1.0, 0.0), {1.001, 0.0}, {1.0, 0.001}}) {
        open(Ks::Comp::makeEmptyDesign());
        const Ks::StrongRef<Ks::Comp::Component> arm = Ks::Comp::Component::make(L"Arm");
        arm->addBody(block(height));
        rootComponent().addOccurrence(arm, ZaGeMatrix3d().setToTranslation({shift, 0, 0}));
        distinct.insert(checksum());
    }
    EXPECT_EQ(distinct.size(), 6u);
}

TEST_F(Checksum, ShowsAChangeThatKeepsEverySizeAndTheCentre)
{
    // Each call opens its own design, so the order in which the two arguments are evaluated
    // doesn't matter.
    const auto checksumOf = [&](const Points& corners) {
        open(Ks::Comp::makeEmptyDesign());
        rootComponent().addBody(prismBody(corners, /*height=*/1.0));
        return checksum("v0 /MassProps");
    };

    // (5,0) and (4,3) both lie 5 from the origin: the second square is the first one turned about
    // z, with the same volume, area, edge lengths and centroid.
    EXPECT_NE(checksumOf({{5, 0, 0}, {0, 5, 0}, {-5, 0, 0}, {0, -5, 0}}),
              checksumOf({{4, 3, 0}, {-3, 4, 0}, {-4, -3, 0}, {3, -4, 0}}));
}

TEST_F(Checksum, TheTolerantFormGivesEveryMeasureWithItsTolerance)
{
    open(Ks::Comp::makeEmptyDesign());
    // A block of 4 by 2 by 3 gives volume 24, area 2*(8+12+6) = 52 and edge length 4*(4+2+3) = 36.
    rootComponent().addBody(block(3.0));
    drawPolyline(*rootComponent().addSketch(), {{0, 0, 0}, {6, 8, 0}});

    // The later Face tolerance wins, and Body0/Length beats the general Length:1, which still
    // reaches Sketch0.
    EXPECT_EQ(checksum("R&D Face:0.1 Face:0.2 Body0/Length:NotImportant Length:1 Centroid/Values:1,2,3 "
                       "/tolerant /MassProps /SketchProfile"),
              R"(<Checksum name="R&amp;D">
  <Body0>
    <Face tolerance="0.2">6</Face>
    <Edge>12</Edge>
    <Vertex>8</Vertex>
    <Length tolerance="NotImportant">36</Length>
    <Position>2,1,1.5</Position>
    <Spread>1.788854,0.894427,1.341641</Spread>
    <Volume>24</Volume>
    <Area>52</Area>
    <Centroid values="1,2,3">2,1,1.5</Centroid>
  </Body0>
  <Sketch0>
    <Curve>1</Curve>
    <Point>2</Point>
    <Length tolerance="1">10</Length>
    <Position>3,4,0</Position>
    <Spread>2.44949,3.265986,0</Spread>
  </Sketch0>
</Checksum>)");
}

TEST_F(Checksum, FailsWithoutADesign)
{
    open(std::make_unique<Ks::Document>());
    EXPECT_EQ(run("Validation.Checksum v0").code, 1);
    close();
    EXPECT_EQ(run("Validation.Checksum v0").message, L"There is no design to validate.");
}

TEST_F(Checksum, ValidatesNoDesignThatAnAdapterOfAnotherKindHandsOut)
{
    /// Offers the interface of a design that it holds, without being one.
    struct HandingOut final : Ks::AssetAdapter {
        void* queryInterface(Ks::InterfaceId id) const override
        {
            return id == Ks::Comp::ComponentAssetAdapter::interfaceId() ? design.queryInterface(id)
                                                                        : AssetAdapter::queryInterface(id);
        }

        Ks::Comp::ComponentAssetAdapter design;
    };
    auto document = std::make_unique<Ks::Document>();
    document->addAsset("OrviaAssetType", "", std::make_unique<HandingOut>());
    open(std::move(document));

    EXPECT_EQ(run("Validation.Checksum v0").code, 1);
}

} // namespace
} // namespace Kv::Test
