#include "Platform/Kernel/BrepFile.h"

#include "Platform/Geometry/Occt.h"
#include "Platform/Kernel/Shapes.h"
#include "Platform/Kernel/Topology.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace Ks::GMKInterface {
namespace {

/// Open CASCADE's reader prints its complaints on standard output, which belongs to the host.
class MutedOutput {
public:
    MutedOutput() = default;
    MutedOutput(const MutedOutput&) = delete;
    MutedOutput& operator=(const MutedOutput&) = delete;
    ~MutedOutput() { std::cout.rdbuf(m_original); }

private:
    std::stringbuf m_sink;
    std::streambuf* m_original = std::cout.rdbuf(&m_sink);
};

TopoDS_Shape parseShape(std::istream& input)
{
    const MutedOutput muted;
    try {
        // The reader does not look at the state of its stream, and would loop for ever at an early end.
        input.exceptions(std::ios::failbit | std::ios::badbit);
        return Occt::attempt([&] {
            TopoDS_Shape shape;
            BRepTools::Read(shape, input, BRep_Builder());
            return shape;
        });
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

std::shared_ptr<BODY> readBody(const std::string& fileName, std::string& error)
{
    const auto failure = [&](const std::string& reason) {
        error = "Cannot read the model " + fileName + ": " + reason;
        return nullptr;
    };

    std::ifstream file(fileName, std::ios::binary);
    if (file.peek() == std::ifstream::traits_type::eof())
        return failure(file.fail() ? std::strerror(errno) : "The file is empty");

    std::shared_ptr<BODY> body = makeBody(parseShape(file));
    if (!body)
        return failure("The file is truncated, damaged or not in the .brep format");
    if (getEdgesFromBody(body.get()).empty() && getFacesFromBody(body.get()).empty())
        return failure("The file holds neither edges nor faces");
    return body;
}

} // namespace Ks::GMKInterface
