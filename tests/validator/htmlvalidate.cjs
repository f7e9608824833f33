// The validator's rules for ZIRNO's pages: every recommended rule, but two
// that judge the outline rather than the page. Its heading levels are the
// outline's own (an outline may go from level 1 to level 3, and a page
// without a title begins at <h2>), and its title is as long as the
// outline's title is.
module.exports = {
  extends: ["html-validate:recommended"],
  rules: {
    "heading-level": "off",
    "long-title": "off",
  },
};
