// Plays event sequences through the window's core and prints each answer, so that a test can
// compare another view of the core (the page) with the native build. Reads lines from standard
// input, fields separated by a tab (texts hold neither tab nor line break):
//   separator <c>                    the platform's decimal separator changes to <c>
//   reset                            a fresh core, as at start
//   entered                          an entry field gains the focus
//   left <1|2> <value> <error>       the focus leaves a field of that quantity
//   radio <button> <value> <error>   a radio button becomes selected ("rbMan1", ...)
//   working <grid> <col> <row>       a view asks for a cell's working
//   exercise <grid> <random>         the exercise opens for that page
//   exercisenew <level> <random>     a new task of that level
//   exercisecode <text>              the task of the code typed
//   check <text 1> ... <text 7>      the pupil's seven figures are checked
//   tip <row>                        the rule of that row
//   solution                         Tovalin's working of the task
// and the requests that read the core's working (working_json.h):
//   working <grid> <value 1> <error 1> <value 2> <error 2>   the Rechenweg of a page
//   numberline <grid> <width> <line> <widths>   its number line; widths separated by blanks
//   table <grid>                     the grid as the clipboard takes it
//   worksheet <grid>                 the worksheet with that page in view
// Prints one line per event, working and exercise request (every line but reset): the answer as
// JSON (engine_session.h, working_json.h). Exit code 1 with a message for a line it cannot read.

#include "engine_session.h"
#include "working_json.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out(1);
    for (const char c : line) {
        if (c == '\t')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// The whole of `text` as a number of at least 0, or -1.
int count(const std::string& text) {
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= 0 ? number : -1;
}

// The numbers of `text`, separated by blanks; nothing when one cannot be read.
std::optional<std::vector<double>> numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<double> out;
    for (std::string word; in >> word;) {
        std::size_t read = 0;
        try {
            out.push_back(std::stod(word, &read));
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (read != word.size())
            return std::nullopt;
    }
    return out;
}

// The answer to a request of the working, or nothing for a line that is none.
std::optional<std::string> request(const EngineSession& session,
                                   const std::vector<std::string>& f) {
    const Fensterkern& core = session.core();
    if (f[0] == "working" && f.size() == 6)
        return workingJson(core, f[1], {{{f[2], f[3]}, {f[4], f[5]}}});
    if (f[0] == "numberline" && f.size() == 5) {
        const auto frame = numbers(f[2] + ' ' + f[3]);
        const auto widths = numbers(f[4]);
        if (!frame || frame->size() != 2 || !widths)
            return std::nullopt;
        return numberLineJson(core, f[1], (*frame)[0], (*frame)[1], *widths);
    }
    if (f[0] == "table" && f.size() == 2)
        return tableCopyJson(core, f[1]);
    if (f[0] == "worksheet" && f.size() == 2)
        return worksheetJson(core, f[1]);
    return std::nullopt;
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    auto session = std::make_unique<EngineSession>();
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        const std::vector<std::string> f = fields(line);
        if (f[0] == "separator" && f.size() == 2 && f[1].size() == 1) {
            std::cout << session->separatorChanged(f[1][0]) << '\n';
        } else if (f[0] == "reset" && f.size() == 1) {
            session = std::make_unique<EngineSession>();
        } else if (f[0] == "entered" && f.size() == 1) {
            std::cout << session->fieldEntered() << '\n';
        } else if (f[0] == "left" && f.size() == 4 && (f[1] == "1" || f[1] == "2")) {
            std::cout << session->fieldLeft(f[1][0] - '0', f[2], f[3]) << '\n';
        } else if (f[0] == "radio" && f.size() == 4) {
            std::cout << session->radioSelected(f[1], f[2], f[3]) << '\n';
        } else if (f[0] == "working" && f.size() == 4 && count(f[2]) >= 0 && count(f[3]) >= 0) {
            std::cout << session->cellWorking(f[1], count(f[2]), count(f[3])) << '\n';
        } else if (f[0] == "exercise" && f.size() == 3 && count(f[2]) >= 0) {
            std::cout << session->exerciseOpened(f[1], unsigned(count(f[2]))) << '\n';
        } else if (f[0] == "exercisenew" && f.size() == 3 && count(f[1]) >= 0 && count(f[2]) >= 0) {
            std::cout << session->exerciseNew(count(f[1]), unsigned(count(f[2]))) << '\n';
        } else if (f[0] == "exercisecode" && f.size() == 2) {
            std::cout << session->exerciseFromCode(f[1]) << '\n';
        } else if (f[0] == "check" && f.size() == 1 + kFigurenzahl) {
            Antworten answers;
            std::copy(f.begin() + 1, f.end(), answers.begin());
            std::cout << session->exerciseCheck(answers) << '\n';
        } else if (f[0] == "tip" && f.size() == 2 && count(f[1]) >= 0) {
            std::cout << session->exerciseTip(count(f[1])) << '\n';
        } else if (f[0] == "solution" && f.size() == 1) {
            std::cout << session->exerciseSolution() << '\n';
        } else if (const std::optional<std::string> answer = request(*session, f)) {
            std::cout << *answer << '\n';
        } else {
            std::cerr << "core_driver: line " << number << " unreadable: " << line << '\n';
            return 1;
        }
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
