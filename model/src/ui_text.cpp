/*
 * Turns a catalogue row number into its English text, for the rows that belong to the effects. The
 * texts sit in one constant array whose first element answers to row 260; the call operator takes
 * that base off the object's row, checks the result against the array's size and hands back the
 * view found there. A row outside the array gives an empty view and not an error. As no text in
 * the array is empty, a caller can tell a miss by testing for emptiness.
 */
#include "model/ui_text.hpp"

#include <array>

namespace model {

namespace {

// The English texts of the catalogue rows of the effects: names, descriptions, group
// names and parameter labels, from row kFirstEffectRow on.
constexpr std::uint16_t kFirstEffectRow = 260;
// Position is the only key, so a text put in or taken out midway moves each later one to another
// row; the numbers at the line ends are comments that the compiler doesn't check. The size covers
// rows 260 to 469: one text too many fails to compile, but one too few compiles and leaves the
// last row empty. Rows 322 and 336 are each two literals joined into one text, and a comma between
// them would make two rows. Names and descriptions don't alternate throughout: row 318 is a name
// followed directly by the next name, so names are even up to there and odd after it.
constexpr std::array<std::string_view, 210> kEffectRowsEnglish = {
    "Raised edge",  // 260
    "Lights the layer's edge as if it stood out of the page.",  // 261
    "Black and white",  // 262
    "Takes the colour out.",  // 263
    "Blur",  // 264
    "Makes the layer soft.",  // 265
    "Border",  // 266
    "Draws a line around the layer's shape.",  // 267
    "Bulge",  // 268
    "Swells the middle out, or pinches it in.",  // 269
    "Checkerboard",  // 270
    "Fills the layer's shape with squares in two colours.",  // 271
    "Shrink or grow edge",  // 272
    "Pulls the layer's edge in, or pushes it out with a negative amount.",  // 273
    "Lower frame rate",  // 274
    "Plays the layer at fewer frames a second, like stop dizore.",  // 275
    "Hide like a clock",  // 276
    "Hides the layer like a clock hand sweeping round.",  // 277
    "Cloudy noise",  // 278
    "Soft grey clouds that can drift and change over time.",  // 279
    "Tint",  // 280
    "Paints the picture in one hue.",  // 281
    "Colour and light",  // 282
    "Brightness, contrast, saturation, hue, exposure and warmth in one place.",  // 283
    "Curves",  // 284
    "Lifts or lowers the darks, middles and lights.",  // 285
    "Remove grain",  // 286
    "Smooths grain and noise but keeps the edges sharp.",  // 287
    "Hide in blocks",  // 288
    "Hides the layer block by block in a random order.",  // 289
    "Echo trail",  // 290
    "Leaves fading copies of the layer from a moment earlier or later.",  // 291
    "Pencil sketch",  // 292
    "Turns the picture into dark outlines on white.",  // 293
    "Fill with colour",  // 294
    "Paints the whole layer one colour, keeping its shape.",  // 295
    "Lens flare",  // 296
    "A bright light shining into the lens, with rings and reflections.",  // 297
    "Four colour gradient",  // 298
    "Fills the layer's shape with a colour from each corner, blended.",  // 299
    "Glow",  // 300
    "Makes the bright parts shine.",  // 301
    "Colour gradient",  // 302
    "Fills the layer's shape with a blend from one colour to another.",  // 303
    "Film grain",  // 304
    "Adds fine grain like film.",  // 305
    "Remove green screen",  // 306
    "Makes one background colour see-through.",  // 307
    "Hide an area",  // 308
    "Turns a box into large pixels, for faces and number plates.",  // 309
    "Negative",  // 310
    "Turns the colours into their opposites, like a negative.",  // 311
    "Warm or cool filter",  // 312
    "Like a coloured glass in front of the camera; brightness stays.",  // 313
    "Cinema bars",  // 314
    "Black bars at the top and bottom.",  // 315
    "Levels",  // 316
    "Sets the darkest and brightest points and the middle.",  // 317
    "Colour look",  // 318
    "Remove dark parts",  // 319
    "Makes the darkest parts see-through.",  // 320
    "Cut out the person",  // 321
    "Keeps the people in a video or picture and makes the rest see-through, frame by frame, with a model on this "
    "computer.",  // 322
    "Mirror",  // 323
    "Reflects the picture across a line.",  // 324
    "Mosaic",  // 325
    "Turns the picture into large squares.",  // 326
    "Move inside the layer",  // 327
    "Moves, sizes, turns and fades the picture within the layer.",  // 328
    "Particles",  // 329
    "Dots fly out of a point, fall and fade.",  // 330
    "Pin corners",  // 331
    "Moves each corner of the layer to a point of your choice.",  // 332
    "Fewer tones",  // 333
    "Reduces the colours to a few flat tones, like a poster.",  // 334
    "Puppet pins",  // 335
    "Bends the picture like a puppet: put pins on it with the Pins tool, then drag them; everything between moves "
    "smoothly.",  // 336
    "Quick blur",  // 337
    "An even, fast blur.",  // 338
    "Repeat",  // 339
    "Repeats the picture around itself, like tiles.",  // 340
    "Old photo",  // 341
    "Warm brown tones, like an old photo.",  // 342
    "Shadow",  // 343
    "A soft shadow behind the layer.",  // 344
    "Sharpen",  // 345
    "Makes edges crisper.",  // 346
    "Slide and wrap",  // 347
    "Slides the picture; what leaves one side comes back on the other.",  // 348
    "Smooth out specks",  // 349
    "Each pixel takes the middle value of its neighbours, so small dots vanish.",  // 350
    "Spin or zoom blur",  // 351
    "Blurs round a centre point, or streaks outwards from it.",  // 352
    "Dizore streaks",  // 353
    "Smears the layer in one direction, as if it moved fast.",  // 354
    "Timecode",  // 355
    "Shows the layer's time as hours, minutes, seconds and frames.",  // 356
    "Two colours",  // 357
    "Dark parts take one colour and light parts another.",  // 358
    "Three colours",  // 359
    "Shadows, midtones and highlights each take a colour.",  // 360
    "Shadows and highlights",  // 361
    "Brings back detail in darks and lights, with vibrance and a faded film look.",  // 362
    "Swirl",  // 363
    "Swirls the picture round a point.",  // 364
    "Dark corners",  // 365
    "Darkens the edges to draw the eye in.",  // 366
    "Waves",  // 367
    "Bends the picture in waves that can travel.",  // 368
    "Hide from one side",  // 369
    "Hides the layer from one side as Done goes up.",  // 370
    "Wobble",  // 371
    "Pushes the picture around with smooth random noise.",  // 372
    "Blur and sharpen",  // 373
    "Colour",  // 374
    "Bend and twist",  // 375
    "Frame",  // 376
    "Paint and generate",  // 377
    "Cut out a background",  // 378
    "Light and shadow",  // 379
    "Reveal and hide",  // 380
    "Style",  // 381
    "Time",  // 382
    "Amount",  // 383
    "Turn around",  // 384
    "Angle",  // 385
    "Bar height",  // 386
    "Blacks",  // 387
    "Block size",  // 388
    "Bottom left",  // 389
    "Bottom right",  // 390
    "Brightness",  // 391
    "Centre",  // 392
    "Colour",  // 393
    "Contrast",  // 394
    "Copies",  // 395
    "Dark colour",  // 396
    "Density",  // 397
    "Detail",  // 398
    "Direction",  // 399
    "Distance",  // 400
    "Done",  // 401
    "End",  // 402
    "End colour",  // 403
    "Change",  // 404
    "Exposure",  // 405
    "Each copy keeps",  // 406
    "Faded",  // 407
    "Soft edge",  // 408
    "First colour",  // 409
    "Frames a second",  // 410
    "Midtones",  // 411
    "Time apart",  // 412
    "Gravity",  // 413
    "Height",  // 414
    "Highlights",  // 415
    "Highlights",  // 416
    "Hue",  // 417
    "Darkest in",  // 418
    "Brightest in",  // 419
    "Background colour",  // 420
    "Length",  // 421
    "Tones",  // 422
    "Life",  // 423
    "Light colour",  // 424
    "Light from",  // 425
    "Midtones",  // 426
    "Midtones",  // 427
    "Opacity",  // 428
    "Darkest out",  // 429
    "Brightest out",  // 430
    "Position",  // 431
    "Radius",  // 432
    "Per second",  // 433
    "Rotation",  // 434
    "Saturation",  // 435
    "Scale",  // 436
    "Second colour",  // 437
    "Shadows",  // 438
    "Shadows",  // 439
    "Shift",  // 440
    "Size",  // 441
    "Softness",  // 442
    "Comes from",  // 443
    "Waves a second",  // 444
    "Remove colour spill",  // 445
    "Spread",  // 446
    "Start",  // 447
    "Starts at",  // 448
    "Start colour",  // 449
    "Strength",  // 450
    "Thickness",  // 451
    "Threshold",  // 452
    "Tint",  // 453
    "Tolerance",  // 454
    "Top left",  // 455
    "Top right",  // 456
    "Speed",  // 457
    "Vibrance",  // 458
    "Warmth",  // 459
    "Wave height",  // 460
    "Wave length",  // 461
    "Whites",  // 462
    "Width",  // 463
    "Coloured grain",  // 464
    "Keep the dark parts",  // 465
    "Keep the main subject instead of people (slower, best for pictures)",  // 466
    "Mirror every other tile",  // 467
    "In rings",  // 468
    "Streak outwards",  // 469
};

}  // namespace

// The view points at a string literal, so it stays valid for the whole run and may be kept without
// a copy. Looking up the other way, from text to row, would not work: "Midtones" stands at rows
// 411, 426 and 427, and "Colour" is both a group name at 374 and a label at 393. Rows below 260
// also give an empty view, so a caller that needs their text must get it elsewhere.
std::string_view UiText::operator()() const {
    // The base is widened to std::size_t so that the subtraction is unsigned. For a row below 260
    // it wraps round to a huge number, which is well defined and does no harm, because the index
    // is not used until the tests on the next line have passed. Row 300 gives 40, the place of
    // "Glow".
    const std::size_t i = row - std::size_t{kFirstEffectRow};
    // The first test rules out rows before the effects and the second those past the end, and the
    // array is indexed only when both hold. Row 469 gives index 209, the last text; row 470 gives
    // 210, which equals the size and so falls through to the empty view. Taking the limit from
    // size() keeps the check right when the array grows, with no second number to update.
    return row >= kFirstEffectRow && i < kEffectRowsEnglish.size() ? kEffectRowsEnglish[i] : std::string_view{};
}

}  // namespace model
