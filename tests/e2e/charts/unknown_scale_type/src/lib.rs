#[derive(KestrionAvroDecode)]
pub struct Row {
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(kind = Log)]
    pub value: f64,
}
