// What the page shows, as the desktop window shows it: the nine rows and
// their counts (engine/generators/GeneratorRows.h), the settings' defaults
// and limits (engine/store/Settings.h), the captions and the tooltips
// (app/window/MainWindow.cpp, app/window/WindowTips.cpp).

// The kinds, each a block of three rows, in the window's order.
export const kinds = Object.freeze([
  { id: 'int', caption: '整数' },
  { id: 'frac', caption: '分数' },
  { id: 'dec', caption: '小数' },
]);

// How each operation group is named: on its tile, in a count button's
// accessible name, in the button's tooltip, and in the tile's.
export const groups = Object.freeze({
  addsub: { tile: 'plusMinus', name: 'たし算とひき算', tip: 'たし算とひき算', row: 'たし算とひき算' },
  muldiv: { tile: 'timesDivide', name: 'かけ算とわり算', tip: 'かけ算とわり算', row: 'かけ算とわり算' },
  mixed: {
    tile: 'mixed', name: '混合', tip: 'たし算・ひき算とかけ算・わり算をまぜた計算', row: '混合計算',
  },
});

const integerCounts = Object.freeze([5, 10, 20, 30]);
const fractionDecimalCounts = Object.freeze([5, 10, 20]);

// The command line's name of each row, its kind, its group, its counts.
export const rows = Object.freeze([
  { name: 'int-addsub', kind: 'int', group: 'addsub', counts: integerCounts },
  { name: 'int-muldiv', kind: 'int', group: 'muldiv', counts: integerCounts },
  { name: 'int-mixed', kind: 'int', group: 'mixed', counts: integerCounts },
  { name: 'frac-addsub', kind: 'frac', group: 'addsub', counts: fractionDecimalCounts },
  { name: 'frac-muldiv', kind: 'frac', group: 'muldiv', counts: fractionDecimalCounts },
  { name: 'frac-mixed', kind: 'frac', group: 'mixed', counts: fractionDecimalCounts },
  { name: 'dec-addsub', kind: 'dec', group: 'addsub', counts: fractionDecimalCounts },
  { name: 'dec-muldiv', kind: 'dec', group: 'muldiv', counts: fractionDecimalCounts },
  { name: 'dec-mixed', kind: 'dec', group: 'mixed', counts: fractionDecimalCounts },
]);

export function kindCaption(kindId) {
  return kinds.find((k) => k.id === kindId).caption;
}

// A count button's accessible name: what it makes, e.g. 分数の混合 20問.
export function countButtonName(row, count) {
  return `${kindCaption(row.kind)}の${groups[row.group].name} ${count}問`;
}

// A count button's tooltip, as the window's.
export function countButtonTip(row, count) {
  return `${kindCaption(row.kind)}の${groups[row.group].tip}の問題を${count}問のせたプリントを、` +
    '作成枚数ぶん印刷します。';
}

// The tooltips of the tiles, as the window's (app/window/WindowTips.cpp).
export function kindTileTip(kindId) {
  return `${kindCaption(kindId)}の問題の3つの行（たし算とひき算、かけ算とわり算、混合計算）です。` +
    '右の数のボタン（1枚の問題数）を押すと印刷します。';
}
export function rowTileTip(row) {
  const mixes = row.group === 'mixed' ? '（たし算・ひき算とかけ算・わり算をまぜた計算）' : '';
  return `${kindCaption(row.kind)}の${groups[row.group].row}${mixes}：` +
    '右の数のボタン（1枚の問題数）を押すと印刷します。';
}

// The limits of the fraction settings; the other numbers have none.
export const fractionLimits = Object.freeze({ low: 10, high: 99 });

// The window's settings at start.
export const defaults = Object.freeze({
  sheets: 1,
  maxInteger: 1000,
  maxDenominator: 36,
  maxWhole: 25,
  answers: false,
  answerKey: false,
  previewFirst: false,
  addSubPlaces: 1, // 小数第２位まで
  mulDivPlaces: 0, // 小数第２位まで
});

export const tips = Object.freeze({
  // The window's tip says each sheet is printed on its own; the browser
  // prints the sheets as one document, and the tip says so.
  sheets: '印刷するプリントの枚数です。すべての枚数をまとめて一度に印刷します。\n' +
    '0にすると、何も印刷しません。',
  maxInteger: '整数の問題に出てくる数の大きさを決めます。\n' +
    '・たし算とひき算：答え（ひき算ではひかれる数）がこの数をこえません。' +
    '200以上にしても、2けたまでの数どうしの計算（答えは196まで）のままです。\n' +
    '・かけ算とわり算：かけ算の答え（わり算ではわられる数）がこの数をこえません。' +
    '1080より大きくしても、それより大きい数は出ません。',
  maxDenominator: '10~99\n' +
    '分数の問題に出てくる分母の上限です（10から99まで）。' +
    '式の分数も答えも、分母がこの数をこえません。',
  maxWhole: '10~99\n' +
    '分数の問題の答えに出てくる帯分数の、整数の部分の上限です（10から99まで）。' +
    '式の分数の整数の部分は、いつも19までです。',
  answers: 'チェックすると、どのプリントにも、下の方に答えを小さく印刷します。',
  answerKey: 'チェックすると、プリントには答えをのせずに、左上に1から順に番号をつけます。' +
    'そのあとに、プリントの番号ごとに答えを並べた答えの紙を、別に印刷します。' +
    '先生が丸つけに使えます。「答えつき」もチェックすると、プリントの下の答えも残ります。',
  previewFirst: 'チェックすると、印刷する前にプリントを画面で確かめられます。' +
    '確かめる画面で「印刷」を押すと印刷し、「閉じる」を押すと印刷しません。',
  addSubPlaces: '小数のたし算とひき算に出てくる数のけた数です。\n' +
    '・小数第１位まで：3.4 + 5.8 のような数\n' +
    '・小数第２位まで：3.47 + 5.8 のような数（小数第１位までの数もまじります）',
  mulDivPlaces: '小数のかけ算とわり算に出てくる数のけた数です。\n' +
    '・小数第２位まで：2.5 × 1.3 のように、かけ算の答えが小数第２位までになる数\n' +
    '・小数第４位まで：2.47 × 1.3 のように、かけ算の答えが小数第４位までになる数',
});

// The messages of a press, as the window words them (app/window/PressMessage.cpp).
export function emptySetMessage(row, settings) {
  const head = '問題が1つも作れなかったので、印刷しませんでした。\n';
  switch (row.kind) {
    case 'dec':
      return head + '「小数設定」の選び方を変えてから、もう一度押してください。';
    case 'frac':
      return head + `「分数最大分母」（いまは ${settings.maxDenominator}）と` +
        `「分数最大整数」（いまは ${settings.maxWhole}）を大きくしてから、もう一度押してください。`;
    default:
      return head + `「最 大 整 数」（いまは ${settings.maxInteger}）を大きくしてから、` +
        'もう一度押してください。';
  }
}

// A press that could not make its PDF: the window's words for a file that
// could not be saved, with advice a browser can follow (it has no printer
// setup to choose another file in). The engine's reason, in English, goes to
// the browser's console.
export function failureMessage(fileName) {
  return `「${fileName}」に保存できませんでした。\nファイルは作っていません。\n` +
    '作成枚数を減らすか、ほかのタブを閉じてから、もう一度押してください。';
}

// The preview's words (app/window/PreviewDialog.cpp), for `shown` of the
// run's `sheets` sheets, and what its third button does.
export function previewText(shown, sheets) {
  let what;
  if (sheets === 1) {
    what = '印刷するプリントです。\n「印刷」を押すと、このプリントを印刷します。';
  } else if (shown < sheets) {
    what = `全${sheets}枚のうち、はじめの${shown}枚を表示しています。\n` +
      `「印刷」を押すと、${sheets}枚すべてを印刷します。`;
  } else {
    what = `印刷する${sheets}枚のプリントです。\n「印刷」を押すと、${sheets}枚すべてを印刷します。`;
  }
  return `${what}PDFファイルにするときは「PDFで保存」を、印刷しないときは「閉じる」を押してください。`;
}

// The most sheets the preview shows, as in the window.
export const previewMostSheets = 20;
