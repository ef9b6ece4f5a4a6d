// The engine in a Web Worker, so that the page never waits on a press. The
// page sends {press: {...}}; the worker answers with progress messages
// {sheets: [done, count]} while the sheets are drawn, then one outcome:
// {printed: ArrayBuffer, pages: [SVG text of the first request.svgSheets
// sheets]}, {noSheets}, {emptySet}, or {failed: reason}.
// At the start it sends {ready, glyphs}: the SVG of the glyphs the page's
// tiles show, drawn from the engine's stroke table.
// Stopping a run is the page's: it ends the worker and starts another.

import createEngine from './torimoa-engine.mjs';

// What torimoa_press answers (PressResult in EngineApi.cpp).
const Result = Object.freeze({ printed: 0, noSheets: 1, emptySet: 2, failed: 3, noSuchRow: 4 });

const engine = await createEngine({
  sheetDone(done, count) {
    self.postMessage({ sheets: [done, count] });
  },
});
const press = engine._torimoa_open();

function runPress(request) {
  const result = engine.ccall(
    'torimoa_press', 'number',
    ['number', 'string', 'number', 'number', 'number', 'number', 'number', 'number', 'number',
      'number', 'number', 'string', 'number'],
    [press, request.row, request.perSheet, request.sheets, request.maxInteger,
      request.maxDenominator, request.maxWhole, request.answers ? 1 : 0,
      request.answerKey ? 1 : 0, request.addSubPlaces, request.mulDivPlaces, request.seed ?? '',
      request.svgSheets ?? 0]);
  switch (result) {
    case Result.printed: {
      const at = engine._torimoa_pdf_bytes(press);
      const size = engine._torimoa_pdf_size(press);
      // A copy of its own, handed over without another copy.
      const pdf = engine.HEAPU8.slice(at, at + size).buffer;
      const pages = [];
      for (let i = 0; i < engine._torimoa_page_count(press); ++i) {
        pages.push(engine.UTF8ToString(engine._torimoa_page(press, i)));
      }
      engine._torimoa_release_pdf(press);
      self.postMessage({ printed: pdf, pages }, [pdf]);
      return;
    }
    case Result.noSheets:
      self.postMessage({ noSheets: true });
      return;
    case Result.emptySet:
      self.postMessage({ emptySet: true });
      return;
    default:
      self.postMessage({
        failed: result === Result.failed
          ? engine.UTF8ToString(engine._torimoa_failure_reason(press))
          : `no row named ${request.row}`,
      });
  }
}

// Times a generation of every row with the window's default settings and
// seed 2013: `batches` batches of `runs` generations each (a worker's clock
// ticks in tenths of a millisecond, longer than one generation), the median
// batch divided by `runs`, in milliseconds by row name. For
// tests/web/measure_page.py, against the same work natively.
function measureGenerations(runs, batches) {
  const medians = {};
  for (const row of ['int-addsub', 'int-muldiv', 'int-mixed', 'frac-addsub', 'frac-muldiv',
    'frac-mixed', 'dec-addsub', 'dec-muldiv', 'dec-mixed']) {
    const times = [];
    for (let b = 0; b < batches; ++b) {
      const start = performance.now();
      for (let i = 0; i < runs; ++i) {
        engine.ccall('torimoa_generate', 'number',
          ['number', 'string', 'number', 'number', 'number', 'number', 'number', 'number',
            'number', 'string'],
          [press, row, 30, 1, 1000, 36, 25, 1, 0, '2013']);
      }
      times.push((performance.now() - start) / runs);
    }
    times.sort((a, b) => a - b);
    medians[row] = times[Math.floor(times.length / 2)];
  }
  return medians;
}

// The glyphs of the tiles by their table index (plus, minus, times, divide).
const tileGlyphs = [11, 12, 13, 14];

self.addEventListener('message', (event) => {
  if (event.data.press) {
    runPress(event.data.press);
  } else if (event.data.measure) {
    self.postMessage({
      measured: measureGenerations(event.data.measure.runs, event.data.measure.batches),
    });
  }
});
self.postMessage({
  ready: true,
  glyphs: Object.fromEntries(tileGlyphs.map(
    (k) => [k, engine.UTF8ToString(engine._torimoa_glyph_svg(press, k, 1.5))])),
});
