#[derive(KestrionAvroDecode)]
pub struct Row {
    #[kestrion_chart_channel(x, role = y)]
    pub time: u32,
}
