// The engine in a Web Worker, so that the page never waits on a press. Every
// message from the page carries an id, and the answer carries it back:
//   {id, press: request}  one engine call (torimoa_press) with the request
//     as JSON; while the sheets are drawn the worker sends {sheets: [done,
//     count]}, then {id, answer, pdf: ArrayBuffer | null, pages: [SVG text]}.
//   {id, check: request}   the set a press of the request would print, made
//     but not printed (torimoa_check): {id, answer} with its problems, its
//     set's number, the run's pages and what to ask before a set too small
//     for its sheets.
//   {id, read: request}   the request read as settings are (torimoa_read):
//     {id, answer}.
//   {id, readLink: text}   a link's query read into the press it makes
//     (torimoa_read_link): {id, answer}.
//   {id, measure: {runs, batches}}   a generation of every row the engine
//     describes, timed, for tests/web/measure_page.py: {id, measured}.
// It sends {ready: true} once the engine has loaded. Stopping a run is the
// page's: it ends the worker and starts another.

import createEngine from './torimoa-engine.mjs';

const engine = await createEngine({
  sheetDone(done, count) {
    self.postMessage({ sheets: [done, count] });
  },
});
const handle = engine._torimoa_open();

function call(name, request) {
  return JSON.parse(engine.ccall(name, 'string', ['number', 'string'],
    [handle, JSON.stringify(request)]));
}

function runPress(id, request) {
  const answer = call('torimoa_press', request);
  let pdf = null;
  const pages = [];
  if (answer.result === 'printed') {
    const at = engine._torimoa_pdf_bytes(handle);
    // A copy of its own, handed over without another copy.
    pdf = engine.HEAPU8.slice(at, at + engine._torimoa_pdf_size(handle)).buffer;
    for (let i = 0; i < engine._torimoa_page_count(handle); ++i) {
      pages.push(engine.UTF8ToString(engine._torimoa_page(handle, i)));
    }
  }
  engine._torimoa_release_pdf(handle);
  self.postMessage({ id, answer, pdf, pages }, pdf ? [pdf] : []);
}

// Times a generation of every row of the description with the engine's
// default settings and seed 2013, as the native engine_times does:
// `batches` batches of `runs` generations each (a worker's clock ticks in
// tenths of a millisecond, longer than one generation), the median batch
// divided by `runs`, in milliseconds by row name. The description is
// loaded only here: a press needs none of it.
async function measureGenerations({ runs, batches }) {
  const { default: description } = await import('./engine-description.js');
  const medians = {};
  for (const { name: row } of description.rows) {
    const request = JSON.stringify({ row, seed: '2013' });
    const times = [];
    for (let b = 0; b < batches; ++b) {
      const start = performance.now();
      for (let i = 0; i < runs; ++i) {
        engine.ccall('torimoa_generate', 'number', ['number', 'string'], [handle, request]);
      }
      times.push((performance.now() - start) / runs);
    }
    times.sort((a, b) => a - b);
    medians[row] = times[Math.floor(times.length / 2)];
  }
  return medians;
}

self.addEventListener('message', (event) => {
  const { id } = event.data;
  if (event.data.press) {
    runPress(id, event.data.press);
  } else if (event.data.check) {
    self.postMessage({ id, answer: call('torimoa_check', event.data.check) });
  } else if (event.data.read) {
    self.postMessage({ id, answer: call('torimoa_read', event.data.read) });
  } else if (typeof event.data.readLink === 'string') {
    const answer = engine.ccall('torimoa_read_link', 'string', ['number', 'string'],
      [handle, event.data.readLink]);
    self.postMessage({ id, answer: JSON.parse(answer) });
  } else if (event.data.measure) {
    measureGenerations(event.data.measure).then((measured) => self.postMessage({ id, measured }));
  }
});
self.postMessage({ ready: true });
