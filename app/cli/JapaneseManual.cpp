// The manual page torimoa(1) in Japanese, for the teachers and parents who
// use the program: what each word and option does in their words, and the
// window's name for every option that sets what the window sets. The option
// names, value names, choices, ranges and defaults come from the same tables
// as the help, so the page cannot fall behind them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "GeneratorRows.h"
#include "GlyphsRequest.h"
#include "Phrases.h"
#include "PrintRequest.h"
#include "ProgramInfo.h"
#include "Usage.h"
#include "UsageLayout.h"

namespace torimoa {
namespace {

// What each word does, in the order of kWords.
constexpr std::array<std::string_view, kWords.size()> kWordText{{
    "画面を開きます（引数をつけずに打ちます）。",
    "問題の組を一つ作り、1行に1問ずつ、数をコンマで区切って書き出します（CSV）。"
    "画面の設定と同じオプションで、どんな問題が出るかを確かめられます。",
    "問題の組を作り、プリントを印刷します。--pdf をつけるとPDFファイルに保存し、"
    "--printer をつけるとそのプリンタに、どちらもないときはいつものプリンタに送ります。",
    "プリントに使う手書きの数字や記号の絵と、トリモアのアイコンを、PNGファイルに書き出します。",
    "使い方の短い説明（英語）を表示します。generate、print、glyphs のあとにつけると"
    "（torimoa print --help）、そのコマンドの使い方だけを表示します。-h でも同じです。",
    "プログラムの名前とバージョン、公開日を表示します。",
}};

// What each option does, in the order of kOptions. The window's name for it,
// the values it takes and its first value are added from the tables.
constexpr std::array<std::string_view, kOptionCount> kOptionText{{
    // --row
    "作る問題の行です。下の「行の名前」のどれかを書きます。画面で、その行の数のボタンを"
    "押すのと同じです。",
    // --per-sheet
    "1枚のプリントにのせる問題の数です（画面で押す数のボタンの数）。",
    // --sheets
    "印刷するプリントの枚数です。どのプリントも問題の並びがちがいます。",
    // --max-int
    "整数の問題に出てくる数の上限です。たし算とひき算では答え（ひき算ではひかれる数）が、"
    "かけ算とわり算ではかけ算の答え（わり算ではわられる数）が、この数をこえません。",
    // --digits
    "整数のたし算とひき算（int-addsub の行と、int-mixed の行のたし算・ひき算）に出てくる数の"
    "けたです。答えは --max-int もこえないので、３けた・４けたの問題を多くするには "
    "--max-int も大きくします。",
    // --max-den
    "分数の問題に出てくる分母の上限です。",
    // --max-whole
    "分数の問題に出てくる帯分数の、整数の部分の上限です。",
    // --addsub-places
    "小数のたし算とひき算に出てくる数の、小数点より下のけたです。",
    // --muldiv-places
    "小数のかけ算とわり算で、かけ算の答えの小数点より下のけたです。",
    // --seed
    "問題の組の番号です。同じ行・同じ設定で同じ番号をつけると、いつも同じ問題の組になります。"
    "画面の「印刷前に確認」の右下に出る「問題の番号」を入れると、そのときと同じ問題になります。"
    "つけないと、毎回ちがう問題を作ります。",
    // --answers
    "どのプリントにも、下の方に答えを小さく印刷します。",
    // --answer-key
    "プリントの左上に1から順に番号をつけ、全部のプリントのあとに、番号ごとにそのプリントの"
    "答えを並べた答えの紙を印刷します。--answers をつけないと、子どもに配るプリントには"
    "答えがのりません。",
    // --from-link
    "画面やブラウザのページの「このプリントのリンクをコピー」でコピーしたリンクを URL に"
    "入れると、そのリンクと同じ問題のプリントを印刷します。行・設定・答えのつけ方・問題の番号は"
    "リンクのものを使います。リンクの中に使えない設定があったときは、そのことを知らせて、"
    "その設定を最初の値にします。",
    // --page
    "用紙の大きさです。B5 と B4 は日本の B5（182×257 mm）と B4（257×364 mm）です。",
    // --landscape
    "用紙を横向きにします。つけないと縦向きです。",
    // --pdf
    "全部のプリントを一つのPDFファイルに、1枚1ページで保存します。- にすると、"
    "標準出力に書き出します（torimoa print ... --pdf - | lp のように使えます）。",
    // --printer
    "その名前のプリンタ（印刷キュー）に、1枚ずつ別々に印刷します。プリンタの名前は "
    "lpstat -e で調べられます。",
    // --png
    "手書きの数字や記号の絵をすべて、番号をつけて並べた一つのPNGファイルに書き出します。",
    // --cell
    "--png の絵の一つ分の大きさ（ピクセル）です。",
    // --window
    "画面のタイルの絵と、いろいろな大きさのアイコンを、一つのPNGファイルに書き出します。",
    // --icons
    "デスクトップのアイコン用に、大きさごとの torimoa-大きさ.png と torimoa.svg を、"
    "DIR のフォルダに書き出します（フォルダがなければ作ります）。",
}};

// The headings of the option groups, in the order of OptionGroup.
constexpr std::array<std::string_view, 3> kGroupHeading{
    "画面の設定（generate と print）",
    "print だけのオプション",
    "glyphs のオプション",
};

// A caption as the text names it: the window spaces some captions out
// ("作 成 枚 数"), the text does not.
std::string Unspaced(std::string_view caption) {
  // Only the ASCII space is erased, so "作 成 枚 数" becomes "作成枚数"; an ideographic space would stay.
  std::string text(caption);
  std::erase(text, ' ');
  return text;
}

// The window's setting that an option sets, if any.
const ControlText* ControlOfOption(const CommandOption& entry) {
  // Options with no field set nothing the window sets, so they get no window name and no
  // caption-based values.
  if (!entry.field) {
    return nullptr;
  }
  // The first control bound to the same field is taken; the option's sentence then names its
  // caption.
  const auto control = std::find_if(kControls.begin(), kControls.end(),
                                    [&entry](const auto& c) { return c.field == entry.field; });
  return control == kControls.end() ? nullptr : &*control;
}

// Joins with the Japanese comma and puts none before the first item: {"5","10"} gives "5、10", and
// an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) {
    text += (text.empty() ? "" : "、") + item;
  }
  return text;
}

// Gives a row's allowed per-sheet counts in table order, for example "5、10、20".
std::string Counts(const GeneratorRow& row) {
  std::vector<std::string> counts;
  for (const int count : row.counts) {
    counts.push_back(std::to_string(count));
  }
  return Joined(counts);
}

// "整数の行は 5、10、20、30、分数と小数の行は 5、10、20": the rows' counts by kind.
std::string CountsByKind() {
  std::vector<std::pair<std::string, std::string>> groups;  // counts, kinds
  for (const NumberKind kind : kNumberKinds) {
    // Only the first row of each kind in kGeneratorRows supplies that kind's counts.
    const auto row = std::find_if(kGeneratorRows.begin(), kGeneratorRows.end(),
                                  [kind](const GeneratorRow& r) { return r.kind == kind; });
    const std::string counts = Counts(*row);
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [&counts](const auto& g) { return g.first == counts; });
    // Kinds with identical count lists share one group. If the 分数 and 小数 rows both give "5、10、20",
    // the second kind is appended as "分数と小数" instead of starting a new entry.
    if (group == groups.end()) {
      groups.emplace_back(counts, std::string(KindPhrase(kind)));
    } else {
      group->second += "と" + std::string(KindPhrase(kind));
    }
  }
  // Groups keep the order in which their first kind appeared in kNumberKinds.
  std::vector<std::string> parts;
  for (const auto& [counts, kinds] : groups) {
    parts.push_back(kinds + "の行は " + counts);
  }
  return Joined(parts);
}

// The values an option takes, where its value name does not show them.
std::string Values(const CommandOption& entry, const ControlText* control) {
  // Choice options list every choice. The window's item name for the same position follows in
  // brackets when the control has one.
  if (!entry.choices.empty()) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < entry.choices.size(); ++i) {
      std::string item(entry.choices[i]);
      if (control && i < control->items.size()) {
        item += "（" + std::string(control->items[i]) + "）";
      }
      items.push_back(item);
    }
    // A space between an option's own value and the Japanese after it.
    const std::string joined = Joined(items);
    // A last byte below 0x80 means the list ends in ASCII, so "a、b" gives "a、b のどれかです。". After a
    // bracketed Japanese item, whose last UTF-8 byte is 0x80 or more, no space is added.
    return joined + (static_cast<unsigned char>(joined.back()) < 0x80 ? " " : "") +
           "のどれかです。";
  }
  if (entry.field) {
    // A field with limits is described by its range, and the option-specific cases below are then
    // never reached for it.
    if (const auto limits = FieldOf(*entry.field).limits) {
      return std::to_string(limits->low) + "から" + std::to_string(limits->high) +
             "までです（print では、範囲の外の数はいちばん近い数にして、そのことを知らせます）。";
    }
  }
  // Otherwise a few options name their values from their own constants, and every other option
  // adds nothing here.
  switch (entry.id) {
    case OptionId::PerSheet:
      return CountsByKind() + " のどれかです（print では、ほかの数は使えません）。";
    case OptionId::Sheets:
      return "print では " + std::to_string(kFewestSheets) + "から" + std::to_string(kMostSheets) +
             "までです。";
    case OptionId::Cell:
      return std::to_string(kMinCell) + "から" + std::to_string(kMaxCell) + "までです。";
    default:
      return "";
  }
}

std::string FirstValue(const CommandOption& entry) {
  // No default means no closing sentence about what happens when the option is left out.
  const std::optional<std::string> value = DefaultValue(entry.id);
  if (!value) {
    return "";
  }
  // per-sheet is the one option whose default depends on the word: DefaultValue's value for
  // generate, and the row's largest count for print.
  if (entry.id == OptionId::PerSheet) {
    return "つけないと、generate は " + *value + "、print はその行のいちばん大きい数です。";
  }
  return "つけないと " + *value + " です。";
}

std::string OptionText(const CommandOption& entry) {
  const ControlText* control = ControlOfOption(entry);
  // The array is indexed by the numeric value of the option's id, so the order of kOptionText has
  // to follow OptionId's values.
  std::string text(kOptionText[static_cast<std::size_t>(entry.id)]);
  if (control) {
    text += "画面の「" + Unspaced(control->caption) + "」と同じです。";
  }
  // The parts come in a fixed order: what the option does, the window's caption, the allowed
  // values, then the default. Any part after the first may be empty.
  return text + Values(entry, control) + FirstValue(entry);
}

// Japanese text in roff: as Roff(), and a line break the text asks for kept.
std::string Paragraphs(std::span<const std::string_view> paragraphs) {
  // .PP separates paragraphs but does not precede the first, so the section heading is followed
  // directly by text.
  std::string out;
  for (const std::string_view paragraph : paragraphs) {
    out += (out.empty() ? "" : ".PP\n") + Roff(paragraph) + "\n";
  }
  return out;
}

// Holds the three paragraphs of the description section, which Paragraphs() separates.
constexpr std::string_view kDescription[] = {
    "トリモアは、小学生のための穴うめ計算プリントを作って印刷するプログラムです。"
    "どの問題も「□ ＋ 37 ＝ 97」のように、二つの数のどちらかが空いた箱になった式で、"
    "子どもがその箱に数を書き入れます。整数・分数（帯分数）・小数の、たし算とひき算、"
    "かけ算とわり算、その二つをまぜた混合の問題を作れます。どのプリントにも上に名前の欄があり、"
    "答えつきにすると、下の方に答えが小さく並びます。",
    "ふだんは、デスクトップのメニュー（「教育」の中）の「トリモア」か、引数をつけない "
    "torimoa で画面を開いて使います。行の右の数のボタンを押すと、その行の問題を新しく作って、"
    "すぐに印刷します。画面の使い方は、絵つきの「使い方」にあります。メニューの「トリモア」の"
    "「使い方を開く」で開けます（下の「ファイル」も見てください）。画面の設定は、次に開いたときも"
    "そのまま残ります。",
    "下のコマンドは、画面を開かずに、端末からプリントを作ります（画面のないパソコンでも動きます）。"
    "オプションの多くは画面の設定と同じで、画面の名前を「」で示します。",
};

// This is raw roff, appended without Roff(), so its requests and escapes must already be valid
// roff. Its 128+n is the same sum that Interrupts::exitStatus computes.
constexpr std::string_view kExitStatus =
    ".TP\n"
    ".B 0\n"
    "頼んだものを全部書き出したか、プリンタに送りました。\n"
    ".TP\n"
    ".B 1\n"
    "うまくいきませんでした（問題が一つも作れない設定、見つからないプリンタ、"
    "書けないファイルなど）。理由を1行で知らせます。\n"
    ".TP\n"
    ".B 2\n"
    "コマンドの書き方がまちがっています。どこがちがうかを1行で知らせます。\n"
    ".TP\n"
    ".B 128+n\n"
    "シグナル n で止めました（Ctrl+C なら 130）。それまでに送った枚数を知らせます。\n";

// This is also raw roff: the doubled backslash in the C++ source emits \fB and \fR, which switch
// to bold and back.
constexpr std::string_view kEnvironment =
    ".TP\n"
    ".BR DISPLAY \", \" WAYLAND_DISPLAY\n"
    "画面を開くディスプレイです。どちらもないときは、そのことを知らせて終わります。"
    "コマンドには、ディスプレイはいりません。\n"
    ".TP\n"
    ".B QT_QPA_PLATFORM\n"
    "Qt の表示のしくみです。ディスプレイがないとき、コマンドは \\fBoffscreen\\fR を使います。\n";

}  // namespace

// Builds the page as one roff string, section by section. Prose goes through Roff() and names
// through RoffPiece(), while requests such as .TP and the raw blocks are appended as written.
std::string JapaneseManualPage() {
  // .nh turns hyphenation off and .ad l sets left adjustment, so Japanese lines are neither
  // justified nor hyphenated.
  std::string out = ".TH TORIMOA 1 \"" + std::string(kReleaseDate) + "\" \"torimoa " +
                    std::string(kProgramVersion) + "\" \"ユーザーコマンド\"\n.nh\n.ad l\n";
  out += ".SH 名前\ntorimoa \\- " + std::string(phrase::kProgramName) + "：" +
         std::string(phrase::kProgramSummary) + "\n";
  out += ".SH 書式\n" + RoffSynopsis();
  out += ".SH 説明\n" + Paragraphs(kDescription);

  out += ".SH コマンド\n";
  for (const CommandWord& word : kWords) {
    // kWordText is indexed by each word's enum value, so it must list the words in that order.
    out += ".TP\n" + RoffCommand(word) + "\n" +
           Roff(kWordText[static_cast<std::size_t>(word.word)]) + "\n";
  }

  // Lists every generator row under its command-line name, with its phrase and its per-sheet
  // counts.
  out += ".SH 行の名前\n" + RoffPiece(ValueName(Option(OptionId::Row))) +
         " には、次の名前のどれかを書きます。画面の行と同じです。\n";
  for (const GeneratorRow& row : kGeneratorRows) {
    std::string text = RowPhrase(row);
    // Mixed rows get their group spelled out in brackets after the row phrase.
    if (row.group == OperationGroup::Mixed) {
      text += "（" + std::string(GroupPhrase(row.group, GroupWording::SpelledOut)) + "）";
    }
    text += "。1枚の問題の数は " + Counts(row) + "。";
    out += ".TP\n\\fB" + Roff(row.name) + "\\fR\n" + Roff(text) + "\n";
  }

  out += ".SH オプション\n";
  // Options are printed under the heading whose index equals their group's value, in kOptions
  // order within each group. An option whose group has no heading index is never printed.
  for (std::size_t group = 0; group < kGroupHeading.size(); ++group) {
    out += ".SS \"" + Roff(kGroupHeading[group]) + "\"\n";
    for (const CommandOption& entry : kOptions) {
      if (static_cast<std::size_t>(entry.group) == group) {
        out += ".TP\n" + RoffPiece(OptionWithValue(entry)) + "\n" + Roff(OptionText(entry)) + "\n";
      }
    }
  }

  out += ".SH 終了ステータス\n";
  out += kExitStatus;
  out += ".SH 環境変数\n";
  out += kEnvironment;
  out += ".SH ファイル\n";
  // The file paths after .I are written as they stand, while the explanations go through Roff().
  out += ".TP\n.I ~/.config/torimoa/torimoa.ini\n" +
         Roff(
             "画面の設定とプリンタ設定、前に印刷した問題です（XDG_CONFIG_HOME があれば、"
             "その中の torimoa/torimoa.ini）。「最初の設定にもどす」で最初の設定にもどります。") +
         "\n";
  out += ".TP\n.I " + Roff(kGuideInDocs) + "\n" +
         Roff("画面の使い方を絵つきで説明した「使い方」です。どのブラウザでも開けます。") + "\n";

  out += ".SH 例\n";
  // Each example is its description, then the command indented (.RS/.RE) and unfilled (.nf/.fi) so
  // its spacing is kept, then a .PP.
  const auto example = [&out](std::string_view what, std::string_view command) {
    out += Roff(what) + "\n.PP\n.RS\n.nf\n" + Roff(command) + "\n.fi\n.RE\n.PP\n";
  };
  example(
      "クラス30人分の番号つきのプリント（整数のたし算とひき算、答えなし）と、"
      "そのあとに先生用の答えの紙を、一つのPDFファイルに：",
      "torimoa print --row int-addsub --sheets 30 --answer-key --pdf クラス.pdf");
  example("分数のたし算とひき算を20問、答えつきで2枚、いつものプリンタに：",
          "torimoa print --row frac-addsub --per-sheet 20 --sheets 2 --answers");
  example("ほかの先生から届いたリンクと同じプリントを、PDFファイルに：",
          "torimoa print --from-link 'https://...' --pdf 同じプリント.pdf");
  example("どんな問題が出るかを、画面を開かずに確かめる：",
          "torimoa generate --row dec-muldiv --muldiv-places 4 --seed 7");
  // Drops the .PP left by the last example, so the next section heading follows it directly.
  out.erase(out.size() - std::string_view(".PP\n").size());

  out += ".SH 著作権\n" +
         Roff(
             "トリモアはフリーソフトウェアです。GNU General Public License "
             "バージョン3以降の条件で、使ったり、配ったり、変えたりできます。") +
         "\n";
  out += ".SH 関連項目\n" + Roff("ブラウザで使うページ：" + std::string(kBrowserPageAddress)) +
         "\n.PP\n" + ".BR lp (1),\n.BR lpstat (1),\n.BR xvfb\\-run (1)\n";
  return out;
}

}  // namespace torimoa
