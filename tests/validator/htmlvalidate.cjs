// The validator's rules for ZIRNO's pages: every recommended rule, with
// three set by what the outline is rather than by the page. Its heading
// levels are the outline's own (an outline may go from level 1 to level 3,
// and a page without a title begins at <h2>); its title is as long as the
// outline's title is; and a heading deeper than <h6>, which HTML lacks, can
// only be an element with the heading role.
module.exports = {
  extends: ["html-validate:recommended"],
  rules: {
    "heading-level": "off",
    "long-title": "off",
    "prefer-native-element": ["error", { exclude: ["heading"] }],
  },
};
