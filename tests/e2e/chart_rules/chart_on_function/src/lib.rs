/// Draw
/// Draws the samples.
#[kestrion_chart(bar)]
pub fn draw(count: u8) {}
