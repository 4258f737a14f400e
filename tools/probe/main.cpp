// ferrowen-probe: runs experiment texts from standard input through the program's own code, and
// prints one line of JSON for each. docs/formats.md describes the output.
#include <iostream>
#include <map>
#include <utility>

#include "commands.h"
#include "files/experiment_text.h"
#include "files/syntax.h"
#include "picture.h"

namespace ferrowen::probe {
namespace {

using Command = Json (*)(Experiment&, const PicturePath&);

// A text ends with its last record or, if it is cut short, where the next one begins.
void ForEachText(std::istream& input, const auto& take) {
  std::string text;
  const auto finish = [&] {
    if (!text.empty()) take(std::exchange(text, {}));
  };
  for (std::string line; std::getline(input, line);) {
    if (line.starts_with(syntax::signature)) finish();
    if (line.empty() && text.empty()) continue;
    if (text.size() <= max_text_size) text.append(line).append(input.eof() ? "" : syntax::line_end);
    if (line == syntax::end) finish();
  }
  finish();
}

Json Answer(Command command, std::string_view text, const PicturePath& picture) {
  try {
    Experiment experiment = ReadExperimentText(text);
    return command(experiment, picture);
  } catch (const FileError& error) {
    return Object({{"error", std::string_view(error.what())}});
  }
}

int Run(const std::vector<std::string_view>& arguments) {
  const std::map<std::string_view, Command> commands = {{"solve", Solve}, {"draw", Draw}};
  const bool paints = arguments.size() == 3 && arguments[1] == "--png";
  if (!(arguments.size() == 1 || paints) || !commands.contains(arguments[0])) {
    std::cerr << "Usage: ferrowen-probe solve|draw [--png FOLDER] < EXPERIMENT_TEXTS\n";
    return 2;
  }
  if (paints) std::filesystem::create_directories(arguments[2]);
  const auto application = paints ? StartOffscreen() : nullptr;

  int number = 0;
  ForEachText(std::cin, [&](const std::string& text) {
    PicturePath picture;
    if (paints) picture = std::filesystem::path(arguments[2]) / (std::to_string(++number) + ".png");
    std::cout << Answer(commands.at(arguments[0]), text, picture).text << std::endl;
  });
  return 0;
}

}  // namespace
}  // namespace ferrowen::probe

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  try {
    return ferrowen::probe::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "ferrowen-probe: " << error.what() << '\n';
    return 1;
  }
}
