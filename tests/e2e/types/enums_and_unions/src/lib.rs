/// Colour
#[derive(KestrionAvroDecode)]
pub enum Color {
    /// Red light
    Red,
    Green = 5,
    Blue,
    Hex = 0x10,
    Suffixed = 7u8,
    Negative = -1,
    TooLarge = 3000000000,
}

/// Shape
#[derive(KestrionAvroDecode)]
#[kestrion_read_only]
pub enum Shape {
    /// Nothing at all
    Empty,
    /// A circle
    #[kestrion_hidden]
    Circle(f32),
    Rect {
        width: u16,
        /// Height
        height: u16,
    },
    Tagged(Color),
}
